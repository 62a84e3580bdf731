/*
 * Builds recipe rows from recipes and compares them; the formatted cooking time comes from a cache
 * kept per thread.
 */
#include "RecipeRowViewModel.h"

#include <QHash>

namespace {

// Long lists share a handful of cooking times; the formatter is the costly part of a row.
std::optional<QString> cookingTimeText(const Recipe &recipe)
{
    if (recipe.cookingTime < 1)
        return std::nullopt;
    thread_local QHash<qint64, QString> texts;
    const auto found = texts.constFind(recipe.cookingTime);
    if (found != texts.constEnd())
        return *found;
    const std::optional<QString> text = recipe.cookingTimeText();
    // Once 4096 times are held, further ones are formatted at each call, which bounds the cache.
    if (text && texts.size() < 4096)
        texts.insert(recipe.cookingTime, *text);
    return text;
}

} // namespace

std::optional<RecipeRowViewModel> RecipeRowViewModel::make(Recipe recipe)
{
    if (recipe.id.isNull() || !recipe.created.isValid() || !recipe.modified.isValid() || recipe.name.isNull())
        return std::nullopt;
    RecipeRowViewModel row;
    row.name = recipe.name;
    row.cookingTime = cookingTimeText(recipe);
    row.isFavorite = recipe.isFavorite;
    // Moved last, since the lines above still read the recipe.
    row.recipe = std::move(recipe);
    return row;
}

bool RecipeRowViewModel::sameContent(const RecipeRowViewModel &other) const
{
    return name == other.name && cookingTime == other.cookingTime && isFavorite == other.isFavorite
        && recipe == other.recipe;
}

size_t qHash(const RecipeRowViewModel &row, size_t seed)
{
    // Hashes just what operator== compares, so equal rows get equal hashes; a toggled favourite
    // changes neither.
    return qHashMulti(seed, row.recipe.id, row.recipe.modified);
}
