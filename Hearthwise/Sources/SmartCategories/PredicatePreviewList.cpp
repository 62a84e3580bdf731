/*
 * Shows the result of one fetch request as list rows and updates them in place. setQuery()
 * replaces the provider, whose lists go through apply(), and published() follows once the rows
 * match.
 */
#include "SmartCategories/PredicatePreviewList.h"

#include "Coding/UuidText.h"
#include "Data/CoreData/ListProvider.h"

PredicatePreviewList::PredicatePreviewList(QObject *parent) : QAbstractListModel(parent)
{
    // Moves and changed rows leave the count alone, so only these two signals matter.
    connect(this, &QAbstractItemModel::rowsInserted, this, &PredicatePreviewList::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &PredicatePreviewList::countChanged);
}

// Defined here because destroying the provider needs its complete type, which the header only
// declares.
PredicatePreviewList::~PredicatePreviewList() = default;

int PredicatePreviewList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_recipes.size());
}

QVariant PredicatePreviewList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Recipe &recipe = m_recipes.at(index.row());
    switch (role) {
    case RecipeIdRole: return UuidText::toText(recipe.id);
    case Qt::DisplayRole:
    case NameRole: return recipe.name;
    case CookingTimeRole: return recipe.cookingTimeText().value_or(QString());
    default: return {};
    }
}

QHash<int, QByteArray> PredicatePreviewList::roleNames() const
{
    return {{RecipeIdRole, "recipeId"}, {NameRole, "name"}, {CookingTimeRole, "cookingTime"}};
}

void PredicatePreviewList::setQuery(CoreDataService *store, const FetchRequest &request)
{
    // Without a store the previous query and its rows stay.
    if (!store)
        return;
    m_provider = std::make_unique<ListProvider<Recipe>>(store, request);
    m_provider->subscribe(this, [this](const QList<Recipe> &recipes) {
        apply(recipes);
        emit published();
    });
}

void PredicatePreviewList::apply(const QList<Recipe> &target)
{
    // Row by row, so the rows that stay keep their delegates.
    for (qsizetype i = 0; i < target.size(); ++i) {
        qsizetype found = -1;
        // Rows before i already match the target, so the search starts at i and a match is never
        // above it. Rows A, B, C with target C, A: C moves to the front, A is already in place,
        // and B is left at the end.
        for (qsizetype j = i; j < m_recipes.size(); ++j) {
            if (m_recipes.at(j).id == target.at(i).id) {
                found = j;
                break;
            }
        }
        if (found < 0) {
            beginInsertRows({}, int(i), int(i));
            m_recipes.insert(i, target.at(i));
            endInsertRows();
            continue;
        }
        if (found != i) {
            beginMoveRows({}, int(found), int(found), {}, int(i));
            m_recipes.move(found, i);
            endMoveRows();
        }
        if (!(m_recipes.at(i) == target.at(i))) {
            m_recipes[i] = target.at(i);
            emit dataChanged(index(int(i)), index(int(i)));
        }
    }
    // What remains past the target's length matched nothing in it.
    if (m_recipes.size() > target.size()) {
        beginRemoveRows({}, int(target.size()), int(m_recipes.size() - 1));
        m_recipes.resize(target.size());
        endRemoveRows();
    }
}
