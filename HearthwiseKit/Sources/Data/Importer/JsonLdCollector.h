#pragma once

#include "Data/Importer/RecipeDraft.h"

#include <optional>

class HtmlDocument;

// The recipe of the page's JSON-LD scripts: every script is read (broken ones
// after a lenient repair) and the first schema.org Recipe found wins.
namespace JsonLdCollector {

[[nodiscard]] std::optional<RecipeDraft> collect(const HtmlDocument &document);

} // namespace JsonLdCollector
