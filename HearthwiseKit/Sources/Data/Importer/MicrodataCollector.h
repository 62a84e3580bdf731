#pragma once

#include "Data/Importer/RecipeDraft.h"

#include <optional>

class HtmlDocument;

// The recipe of the page's schema.org microdata: the first element whose
// `itemtype` is Recipe, with the `itemprop`s that belong to it (those inside
// a nested `itemscope` belong to that item, such as a HowToStep's text).
namespace MicrodataCollector {

[[nodiscard]] std::optional<RecipeDraft> collect(const HtmlDocument &document);

} // namespace MicrodataCollector
