#pragma once

#include "Data/Importer/RecipeDraft.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

// Reads schema.org Recipe objects as pages write them in JSON (JSON-LD, and
// the same objects embedded in other page JSON). It copes with the forms the
// vocabulary allows and the ones pages invent: `@type` as a list, a recipe
// inside `@graph`, `mainEntity` or `itemReviewed`, instructions as one text,
// a list of texts, `HowToStep`s or `HowToSection`s holding steps, and images
// as a URL, a list or `ImageObject`s.
namespace SchemaRecipeReader {

bool isRecipe(const QJsonObject &object);
// Every Recipe object in `value`, in document order.
QList<QJsonObject> findRecipes(const QJsonValue &value);
RecipeDraft read(const QJsonObject &recipe);

// Shared readers for other JSON sources.
QString textOf(const QJsonValue &value);
QList<RecipeDraft::Image> imagesOf(const QJsonValue &value);
QStringList linesOf(const QJsonValue &value);
void appendSteps(const QJsonValue &value, QList<RecipeDraft::Step> &steps, int depth = 0);

} // namespace SchemaRecipeReader
