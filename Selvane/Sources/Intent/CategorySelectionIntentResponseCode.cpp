/*
 * Checks raw integers before they become response codes and gives codes their printed names, both
 * from one table.
 */
#include "CategorySelectionIntentResponseCode.h"

#include <array>

namespace {

// A code's raw value is its index here: 4 gives "success". The table's size is also the upper
// bound in fromRawValue, so a new code without a name is rejected there.
constexpr std::array<const char *, 7> names{"unspecified", "ready", "continueInApp", "inProgress", "success",
                                            "failure", "failureRequiringAppLaunch"};

} // namespace

std::optional<CategorySelectionIntentResponseCode> CategorySelectionIntentResponseCodes::fromRawValue(qint64 rawValue)
{
    if (rawValue < 0 || rawValue >= qint64(names.size()))
        return std::nullopt;
    return CategorySelectionIntentResponseCode(rawValue);
}

QString CategorySelectionIntentResponseCodes::name(CategorySelectionIntentResponseCode code)
{
    return QString::fromLatin1(names.at(size_t(code)));
}
