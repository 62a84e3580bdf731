#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Scrivano {

// The day files of a logs directory: one "YYYY-MM-DD.log" per local day. They are
// ordered by the date in their names, because the file systems we run on often keep
// no creation date.
namespace DayFiles {

// The local day of `when` as "YYYY-MM-DD".
std::string dayText(std::time_t when);

// The next local midnight strictly after `now` (skipping a day whose midnight does not
// exist); empty when none can be computed.
[[nodiscard]] std::optional<std::time_t> nextLocalMidnight(std::time_t now);

bool isDayFileName(std::string_view name);

// Deletes the oldest day files so that fewer than `maxFiles` remain, never the file of
// `currentDay`. Other files are neither counted nor touched. Returns the error text of
// the step that failed (the cleanup stops there), or an empty text.
std::string cleanUp(const std::filesystem::path &directory, std::string_view currentDay, std::int64_t maxFiles);

} // namespace DayFiles
} // namespace Scrivano
