#pragma once

#include "Data/Importer/RecipeDraft.h"
#include "Model/Recipe.h"

#include <QList>
#include <QUrl>

// Turns a normalised draft into a new Recipe: a fresh identifier, created and
// modified now, never opened (the distant past), not a favourite, opened 0
// times, no share slug, no categories, no pictures yet. The picture links the
// draft chose travel beside it, for the loader to fetch.
namespace RecipeMapper {

struct Mapped {
    Recipe recipe;
    QUrl imageUrl;               // empty when the page offers no picture
    QList<QUrl> imageCandidates; // every picture of the page, best first
    QList<QUrl> stepImageUrls;   // one per instruction, empty where it has none
};

Mapped map(const RecipeDraft &draft, const QUrl &pageUrl);

} // namespace RecipeMapper
