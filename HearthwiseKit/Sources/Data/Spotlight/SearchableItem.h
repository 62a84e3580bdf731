#pragma once

#include "Model/SearchableItemAttributeSet.h"

#include <QString>

// One entry of the search index: the stored object it stands for (its object URI, which
// a search hit hands back to the app), the domain it belongs to, the attributes shown
// with a hit, and further text it is found by (a recipe's ingredient lines).
struct SearchableItem
{
    QString uniqueIdentifier;
    QString domainIdentifier;
    SearchableItemAttributeSet attributeSet;
    QString textContent;

    bool operator==(const SearchableItem &) const = default;
};
