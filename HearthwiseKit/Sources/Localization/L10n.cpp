#include "L10n.h"

namespace L10n {

QString text(const QString &table, const QString &key)
{
    // The language tables are not shipped yet: every key reads as itself.
    Q_UNUSED(table);
    return key;
}

} // namespace L10n
