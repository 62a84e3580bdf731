/*
 * Turns the id text into a key and scans the rows for it, first match winning.
 */
#include "Featured/KeyedListModelBase.h"

#include "Coding/UuidText.h"

int KeyedListModelBase::indexOfId(const QString &id) const
{
    const std::optional<QUuid> key = UuidText::fromText(id);
    if (!key)
        return -1;
    for (int row = 0; row < rowCount(); ++row) {
        if (idAt(row) == *key)
            return row;
    }
    return -1;
}
