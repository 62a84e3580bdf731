/*
 * Serves a flat list of categories to QML and keeps it in step with each new result. apply() hands
 * the model and its list to RowDiff, which matches old and new categories by id, and data() and
 * category() read from that same list.
 */
#include "Search/SearchSuggestionModel.h"

#include "Search/RowDiff.h"

#include "Coding/UuidText.h"

SearchSuggestionModel::SearchSuggestionModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int SearchSuggestionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_categories.size());
}

QVariant SearchSuggestionModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RecipeCategory &category = m_categories.at(index.row());
    switch (role) {
    case CategoryIdRole:
        return UuidText::toText(category.id);
    case Qt::DisplayRole:
    case NameRole:
        return category.name;
    }
    return {};
}

// The base names are not merged in, so QML reaches the name as "name", although data() answers the
// display role too.
QHash<int, QByteArray> SearchSuggestionModel::roleNames() const
{
    return {{CategoryIdRole, "categoryId"}, {NameRole, "name"}};
}

std::optional<RecipeCategory> SearchSuggestionModel::category(const QUuid &id) const
{
    for (const RecipeCategory &category : m_categories) {
        if (category.id == id)
            return category;
    }
    return std::nullopt;
}

void SearchSuggestionModel::apply(const QList<RecipeCategory> &categories)
{
    // Taken before the diff changes the list in place; a result that swaps categories but keeps
    // their number emits no countChanged.
    const int before = count();
    RowDiff::apply(*this, m_categories, categories, [](const RecipeCategory &category) { return category.id; });
    if (count() != before)
        emit countChanged();
}
