#pragma once

#include <QString>

#include <optional>

// Reads a cooking time in whole seconds. Pages write ISO 8601 durations
// ("PT1H30M") but also forms seen in the wild: "PT90M", "P0DT1H", "PT1H30",
// a lower-case "pt20m", fractions ("PT0.5H"), a bare number of minutes, and
// text such as "1 hr 15 mins", "eine Stunde" or "half an hour" in the
// languages of the pages we meet. Anything else gives no value.
namespace DurationParser {

[[nodiscard]] std::optional<int> seconds(const QString &text);

} // namespace DurationParser
