#pragma once

#include "Data/Importer/RecipeDraft.h"

class HtmlDocument;

// What any page says about itself in its head: the Open Graph and Twitter
// picture (with its declared size) and title. It is no recipe, but it fills
// the picture and the name when the recipe's data leave them out.
namespace PageMetadataCollector {

RecipeDraft collect(const HtmlDocument &document);

} // namespace PageMetadataCollector
