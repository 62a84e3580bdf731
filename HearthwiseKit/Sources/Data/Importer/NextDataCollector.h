#pragma once

#include "Data/Importer/RecipeDraft.h"

#include <optional>

class HtmlDocument;

// The recipe in the JSON of a "__NEXT_DATA__" script (the page state of
// Next.js sites). A schema.org Recipe embedded there is read as such;
// otherwise the recipe-shaped object is found by its keys: a title and a list
// of ingredients beside a list of steps.
namespace NextDataCollector {

[[nodiscard]] std::optional<RecipeDraft> collect(const HtmlDocument &document);

} // namespace NextDataCollector
