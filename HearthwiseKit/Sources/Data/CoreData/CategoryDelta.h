#pragma once

#include "Model/RecipeCategory.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>

// What one screen changed in the category list, as opposed to the whole list it was
// shown: written as it stands, the rest of the stored list (its order, names, hidden
// flags, categories added elsewhere meanwhile) stays as it is in the store.
struct CategoryDelta
{
    // New categories, in the order they go to the front of the stored list.
    QList<RecipeCategory> created;
    // New names of stored categories, by id. Static categories keep their own names.
    QHash<QUuid, QString> renamed;
    // Categories the user deleted after confirming it. Static ones are never deleted.
    QSet<QUuid> deleted;

    bool isEmpty() const { return created.isEmpty() && renamed.isEmpty() && deleted.isEmpty(); }
};
