#pragma once

#include "Model/RecipeCategory.h"

#include <QVariantMap>

// The analytics parameters of the home screen's category edits ("from": "main").
namespace CategoryEventParameters {

// A category as added or edited: id, name, colour in upper-case hex without leading
// zeros, the coded picture, whether it is smart and, for a smart one, its coded rules.
QVariantMap described(const RecipeCategory &category);
// A category moved or deleted: id and name.
QVariantMap named(const RecipeCategory &category);

} // namespace CategoryEventParameters
