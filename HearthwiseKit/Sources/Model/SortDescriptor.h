#pragma once

#include <QString>

// One ordering key of a store query: a recipe attribute name and a direction.
// Values compare with the store's plain comparison for the attribute's type (no
// case folding or locale collation).
struct SortDescriptor
{
    QString key;
    bool ascending = true;

    bool operator==(const SortDescriptor &) const = default;
};
