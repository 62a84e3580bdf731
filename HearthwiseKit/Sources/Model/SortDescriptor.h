#pragma once

#include <QString>

// One ordering key of a store query: a recipe attribute name and a direction.
// Values compare with the store's plain comparison for the attribute's type (no
// case folding or locale collation).
struct SortDescriptor
{
    QString key;
    bool ascending = true;

    // Orders at random: a key that names no attribute, compiled to the store's
    // random function, so a limited query picks a fresh sample.
    static SortDescriptor random() { return {QStringLiteral("@random"), true}; }
    bool isRandom() const { return key == QLatin1String("@random"); }

    bool operator==(const SortDescriptor &) const = default;
};
