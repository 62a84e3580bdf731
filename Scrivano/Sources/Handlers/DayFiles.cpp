/*
 * Works out day names and midnights in local time and prunes old day files by name. The functions
 * keep no state of their own; cleanUp() relies on isDayFileName() to pick its candidates, so a
 * file of another form is never deleted.
 */
#include "Handlers/DayFiles.h"

#include <algorithm>
#include <vector>

namespace Scrivano::DayFiles {

std::string dayText(std::time_t when)
{
    std::tm local{};
    if (!localtime_r(&when, &local))
        return {};
    char buffer[32] = {};
    return std::string(buffer, std::strftime(buffer, sizeof buffer, "%F", &local));
}

[[nodiscard]] std::optional<std::time_t> nextLocalMidnight(std::time_t now)
{
    std::tm today{};
    if (!localtime_r(&now, &today))
        return std::nullopt;
    // A midnight skipped by a daylight-saving change comes out of mktime as 01:00;
    // such a day has no match, so the search goes on to the following day.
    for (int days = 1; days <= 366; ++days) {
        std::tm candidate = today;
        // The day may run past the end of the month: mktime normalises it, so January 32 becomes
        // February 1.
        candidate.tm_mday += days;
        candidate.tm_hour = candidate.tm_min = candidate.tm_sec = 0;
        // Lets mktime work out whether daylight-saving time applies on that date; today's flag
        // could put the result an hour off after a change.
        candidate.tm_isdst = -1;
        const std::time_t midnight = std::mktime(&candidate);
        if (midnight == static_cast<std::time_t>(-1))
            return std::nullopt;
        std::tm check{};
        if (localtime_r(&midnight, &check) && check.tm_hour == 0 && check.tm_min == 0 && check.tm_sec == 0
            && midnight > now)
            return midnight;
    }
    return std::nullopt;
}

bool isDayFileName(std::string_view name)
{
    static constexpr std::string_view pattern = "dddd-dd-dd.log";
    if (name.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = name[i] >= '0' && name[i] <= '9';
        // Checks the form only, not the calendar: "2024-99-99.log" passes as well.
        if (pattern[i] == 'd' ? !digit : name[i] != pattern[i])
            return false;
    }
    return true;
}

std::string cleanUp(const std::filesystem::path &directory, std::string_view currentDay, std::int64_t maxFiles)
{
    std::error_code error;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (isDayFileName(name))
            names.push_back(name);
    }
    if (error)
        return error.message();
    // "YYYY-MM-DD" names sort by date.
    std::sort(names.begin(), names.end());
    const auto count = static_cast<std::int64_t>(names.size());
    if (count < maxFiles)
        return {};
    // One more than the surplus, so that there is room for another file: with 7 files and a limit
    // of 7, excess is 1 and 6 remain.
    std::int64_t excess = count - maxFiles + 1;
    const std::string current = std::string(currentDay) + ".log";
    for (const std::string &name : names) {
        if (excess <= 0)
            break;
        // Skipped without lowering excess, so the next oldest file goes instead. With a limit of 1
        // and only the current file present, nothing is deleted.
        if (name == current)
            continue;
        // remove() returns false without an error when the file is already gone, for instance
        // deleted by another process; that counts as removed.
        if (!std::filesystem::remove(directory / name, error) && error)
            return error.message();
        --excess;
    }
    return {};
}

} // namespace Scrivano::DayFiles
