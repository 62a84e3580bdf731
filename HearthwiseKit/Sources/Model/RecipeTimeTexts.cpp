// The short duration texts of a recipe's times.
#include "Model/DurationFormatter.h"
#include "Model/Recipe.h"

namespace {

[[nodiscard]] std::optional<QString> durationText(qint64 seconds)
{
    // Zero and negative durations count as no time at all: 0 gives no text, 1 is already
    // formatted.
    if (seconds < 1)
        return std::nullopt;
    return Recipe::formatter().string(double(seconds));
}

} // namespace

const DurationFormatter &Recipe::formatter()
{
    // The default locale is read once, on the first call; changing it later does not affect these
    // texts.
    static const DurationFormatter formatter{QLocale()};
    return formatter;
}

std::optional<QString> Recipe::preparationTimeText() const
{
    return durationText(preparationTime);
}

std::optional<QString> Recipe::cookingTimeText() const
{
    return durationText(cookingTime);
}
