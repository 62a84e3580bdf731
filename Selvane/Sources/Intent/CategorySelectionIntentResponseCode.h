#pragma once

#include <QString>

#include <optional>

// How a category-selection answer ended, as a raw integer 0 to 6. Nothing here sets a
// code other than `unspecified`, the one every new response carries.
enum class CategorySelectionIntentResponseCode : qint64 {
    unspecified = 0,
    ready = 1,
    continueInApp = 2,
    inProgress = 3,
    success = 4,
    failure = 5,
    failureRequiringAppLaunch = 6,
};

namespace CategorySelectionIntentResponseCodes {

// The code of a raw value; nothing for an integer outside 0 to 6.
[[nodiscard]] std::optional<CategorySelectionIntentResponseCode> fromRawValue(qint64 rawValue);
// Its name as printed beside the raw value ("unspecified").
QString name(CategorySelectionIntentResponseCode code);

} // namespace CategorySelectionIntentResponseCodes
