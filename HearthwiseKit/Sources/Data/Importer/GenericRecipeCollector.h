#pragma once

#include "Data/Importer/RecipeDraft.h"

#include <QString>

class HtmlDocument;

// Reads a recipe the way a person reads a page that marks none up: the title
// is the page's first <h1>; the ingredients and the steps are the list (or
// the paragraphs) under a heading that names them, in the languages of the
// app and the main European ones ("Ingredients", "Zutaten", "Składniki";
// "Method", "Zubereitung", "Приготовление", ...). A sub-heading inside the
// ingredients' part titles a group; one inside the steps' part is a section.
// The yield and the times are read from labelled text ("Serves: 4", "Prep
// time: 10 mins"); the picture is the page's own (Open Graph), else the first
// photo after the title.
//
// What it finds may still be no recipe: a page counts as one only when it
// has both parts (see `isRecipe`). As a filler of fields that structured data
// left empty, either part on its own is welcome.
namespace GenericRecipeCollector {

enum class HeadingKind { none, ingredients, steps };

RecipeDraft collect(const HtmlDocument &document);
// The first yield the page's text labels ("Serves 4", "Makes: 12", "4
// Portionen"), for a recipe whose data leaves it out; empty when none.
[[nodiscard]] QString labelledYield(const HtmlDocument &document);
// A recipe's name that is the page's title ("Lentil soup Recipe - Site.com -
// Recipes"): the page's own heading when the name starts with it and goes on
// past a site's separator; else `name` as it is.
[[nodiscard]] QString nameWithoutSite(const HtmlDocument &document, const QString &name);
// Whether a draft read by `collect` alone is a recipe, not an article that
// happens to have lists.
[[nodiscard]] bool isRecipe(const RecipeDraft &draft);
// What a heading's text names ("Ingredients for 4" names the ingredients;
// "Preparation time: 10 min" names nothing).
[[nodiscard]] HeadingKind kindOf(const QString &headingText);

} // namespace GenericRecipeCollector
