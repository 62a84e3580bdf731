#pragma once

#include "Sharing/RecipeShareRenderOptions.h"

#include <QString>

struct Recipe;

// The text forms of a shared recipe: markdown and plain text. Recipe texts are copied
// as they are (nothing is escaped), so markdown inside a recipe keeps its meaning.
// Only the title, summary, ingredients, instructions and promotion options act here.
namespace RecipeShareArtifactGenerator {

QString markdown(const Recipe &recipe, const RecipeShareRenderOptions &options);
QString plainText(const Recipe &recipe, const RecipeShareRenderOptions &options);

} // namespace RecipeShareArtifactGenerator
