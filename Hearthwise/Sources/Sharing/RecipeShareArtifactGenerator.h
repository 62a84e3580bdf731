#pragma once

#include "Sharing/RecipeShareRenderOptions.h"

#include "Utilities/AttributedString.h"

#include <QString>

struct Recipe;

// The text forms of a shared recipe: markdown and plain text. Recipe texts are copied
// as they are (nothing is escaped), so markdown inside a recipe keeps its meaning.
// Only the title, summary, ingredients, instructions and promotion options act here.
namespace RecipeShareArtifactGenerator {

QString markdown(const Recipe &recipe, const RecipeShareRenderOptions &options);
QString plainText(const Recipe &recipe, const RecipeShareRenderOptions &options);

// The markdown as styled text for display: headers of levels 1 to 3 in the bold title
// fonts, list items behind a bullet, and the blocks, which the parse joins with
// nothing between them, set apart by line breaks ("  \n" before each paragraph and
// header, and once more before every block but the first). Inline emphasis, code and
// links stay as the parse gives them. Markdown never fails to parse: any text gives
// a result.
AttributedString attributedText(const QString &markdown);

} // namespace RecipeShareArtifactGenerator
