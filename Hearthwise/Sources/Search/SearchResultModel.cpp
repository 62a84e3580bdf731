/*
 * Keeps the found recipes as list rows and derives their highlighted texts on demand. apply()
 * fills the rows through the base model, while data() computes the two styled roles at each read
 * from the row's recipe, the search text and the colour. Since no styled text is stored, the
 * setters just keep their value and let restyle() tell the views to read again.
 */
#include "Search/SearchResultModel.h"

#include "Search/SearchMatch.h"
#include "Search/StyledText.h"

SearchResultModel::SearchResultModel(QObject *parent)
    : RecipeRowListModel(parent)
{
}

QVariant SearchResultModel::data(const QModelIndex &index, int role) const
{
    if (role != StyledNameRole && role != IngredientLinesRole)
        return RecipeRowListModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Recipe &recipe = rows().at(index.row()).recipe;
    if (role == StyledNameRole)
        return highlighted(recipe.name, m_searchText, m_highlightColor);
    return ingredientLines(recipe, m_searchText, m_highlightColor);
}

// Starts from the base names, so the plain row roles stay readable in QML beside the two added
// here.
QHash<int, QByteArray> SearchResultModel::roleNames() const
{
    QHash<int, QByteArray> names = RecipeRowListModel::roleNames();
    names.insert(StyledNameRole, "styledName");
    names.insert(IngredientLinesRole, "ingredientLines");
    return names;
}

QList<Recipe> SearchResultModel::recipes() const
{
    QList<Recipe> list;
    list.reserve(rows().size());
    for (const RecipeRowViewModel &row : rows())
        list.append(row.recipe);
    return list;
}

std::optional<Recipe> SearchResultModel::recipe(const QUuid &id) const
{
    const std::optional<RecipeRowViewModel> found = row(id);
    return found ? std::optional<Recipe>(found->recipe) : std::nullopt;
}

// There can be fewer rows than recipes, so a row number is no index into the list passed in.
void SearchResultModel::apply(const QList<Recipe> &recipes)
{
    QList<RecipeRowViewModel> made;
    made.reserve(recipes.size());
    for (const Recipe &recipe : recipes) {
        if (std::optional<RecipeRowViewModel> row = RecipeRowViewModel::make(recipe))
            made.append(std::move(*row));
    }
    RecipeRowListModel::apply(made);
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
    // Without rows the last index would be row -1, which makes no range.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {StyledNameRole, IngredientLinesRole});
}

// The match is found in the raw text and escaping comes last, so its position still fits: with a
// match at 6 of length 3 in "Apple pie", "pie" is styled and "Apple " stays plain.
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
