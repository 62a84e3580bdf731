#pragma once

#include "Data/Importer/RecipeDraft.h"

#include <optional>

class HtmlDocument;

// The recipe of the hRecipe microformat, which older pages still carry: an
// element of class "hrecipe" (or "h-recipe") whose descendants name the parts
// by class: "fn" (title), "ingredient", "instructions", "yield", "duration",
// "photo", "summary" (and the "p-"/"e-"/"dt-"/"u-" prefixed names of the newer
// form). The first such element that holds a recipe counts.
namespace HRecipeCollector {

[[nodiscard]] std::optional<RecipeDraft> collect(const HtmlDocument &document);

} // namespace HRecipeCollector
