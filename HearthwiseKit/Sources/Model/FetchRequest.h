#pragma once

#include "Model/QueryPredicate.h"
#include "Model/SortDescriptor.h"

#include <QList>
#include <QString>

#include <optional>

// A description of one store query for recipes: which (predicate, none: every
// recipe), how many (fetchLimit, 0: no limit) and in which order (the sort
// descriptors, in priority order; empty: the store's own order). The caller owns
// it and may change it before the store runs it.
struct FetchRequest
{
    QString entityName = QStringLiteral("RecipeEntity");
    std::optional<QueryPredicate> predicate;
    qint64 fetchLimit = 0;
    QList<SortDescriptor> sortDescriptors;

    bool operator==(const FetchRequest &) const = default;
};
