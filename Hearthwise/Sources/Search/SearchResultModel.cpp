#include "Search/SearchResultModel.h"

#include "Search/SearchMatch.h"
#include "Search/StyledText.h"

#include "Coding/UuidText.h"

SearchResultModel::SearchResultModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int SearchResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_recipes.size());
}

QVariant SearchResultModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Recipe &recipe = m_recipes.at(index.row());
    switch (role) {
    case RecipeIdRole:
        return UuidText::toText(recipe.id);
    case Qt::DisplayRole:
    case NameRole:
        return recipe.name;
    case CookingTimeRole:
        return recipe.cookingTimeText().value_or(QString());
    case IsFavoriteRole:
        return recipe.isFavorite;
    case ThumbnailRole:
        return QStringLiteral("image://thumb/") + UuidText::toText(recipe.id) + u'/'
            + QString::number(recipe.modified.toMSecsSinceEpoch());
    case StyledNameRole:
        return highlighted(recipe.name, m_searchText, m_highlightColor);
    case IngredientLinesRole:
        return ingredientLines(recipe, m_searchText, m_highlightColor);
    }
    return {};
}

QHash<int, QByteArray> SearchResultModel::roleNames() const
{
    return {{RecipeIdRole, "recipeId"}, {NameRole, "name"}, {CookingTimeRole, "cookingTime"},
        {IsFavoriteRole, "isFavorite"}, {ThumbnailRole, "thumbnail"}, {StyledNameRole, "styledName"},
        {IngredientLinesRole, "ingredientLines"}};
}

std::optional<Recipe> SearchResultModel::recipe(const QUuid &id) const
{
    for (const Recipe &recipe : m_recipes) {
        if (recipe.id == id)
            return recipe;
    }
    return std::nullopt;
}

int SearchResultModel::indexOf(const QString &recipeId) const
{
    const std::optional<QUuid> id = UuidText::fromText(recipeId);
    for (qsizetype i = 0; id && i < m_recipes.size(); ++i) {
        if (m_recipes.at(i).id == *id)
            return int(i);
    }
    return -1;
}

void SearchResultModel::apply(const QList<Recipe> &recipes)
{
    const int before = count();
    RowDiff::apply(*this, m_recipes, recipes, [](const Recipe &recipe) { return recipe.id; });
    if (count() != before)
        emit countChanged();
}

void SearchResultModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    restyle();
}

void SearchResultModel::setHighlightColor(const QColor &color)
{
    if (color == m_highlightColor)
        return;
    m_highlightColor = color;
    restyle();
    emit highlightColorChanged();
}

void SearchResultModel::restyle()
{
    if (!m_recipes.isEmpty())
        emit dataChanged(index(0), index(int(m_recipes.size()) - 1), {StyledNameRole, IngredientLinesRole});
}

QString SearchResultModel::highlighted(const QString &text, const QString &searchText, const QColor &color)
{
    StyledString styled(text);
    if (const std::optional<SearchMatch::Range> match = SearchMatch::firstMatch(text, searchText)) {
        styled.setStyle(TextStyle::foregroundColor(color), match->position, match->length);
        styled.setStyle(TextStyle::bold(), match->position, match->length);
    }
    return StyledText::richText(styled);
}

QStringList SearchResultModel::ingredientLines(const Recipe &recipe, const QString &searchText, const QColor &color)
{
    QStringList lines;
    for (const Recipe::IngredientSection &section : recipe.ingredientSectionList) {
        for (const Recipe::IngredientSection::Ingredient &ingredient : section.list) {
            if (SearchMatch::contains(ingredient.text, searchText))
                lines.append(highlighted(QStringLiteral("- ") + ingredient.text, searchText, color));
        }
    }
    return lines;
}
