#include "L10n.h"

#include "Localization/LocalizedTables.h"

#include <QLocale>

namespace L10n {

const LocalizedTables &bundle()
{
    // The language is fixed for the life of the process: a change shows after
    // a restart, as the static texts are kept from their first read.
    static const LocalizedTables shipped(QStringLiteral(":/HearthwiseKit/Localization"),
                                QLocale::system().uiLanguages());
    return shipped;
}

QString text(const QString &table, const QString &key)
{
    return text(table, key, {});
}

QString text(const QString &table, const QString &key, const QList<FormatArgument> &arguments)
{
    return TextFormatter::format(bundle().text(table, key), arguments, QLocale());
}

} // namespace L10n
