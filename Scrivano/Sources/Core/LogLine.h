#pragma once

#include "Core/CallSite.h"
#include "Core/Level.h"
#include "Core/MetadataValue.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace Scrivano {

// The text of one line, shared by the day files and the crash-report breadcrumbs:
//   2026-05-01 08:15:02 [SavoroApp] [Application] <ℹ️ Info> App will terminate [HearthwiseApp.applicationWillTerminate]
// The line number, the source module and the handler's own metadata never appear.
namespace LogLine {

// Local time as "YYYY-MM-DD HH:MM:SS"; "<unknown>" when the local time cannot be computed.
std::string timestamp(std::time_t when);
// The timestamp of now, kept per thread for the second it stands for; the text stays
// valid until the same thread asks again.
std::string_view timestamp();

// The last path component without its extension: ".../CoreDataService.cpp" gives
// "CoreDataService".
std::string_view fileBaseName(std::string_view path);

// The description of the line's "category" value; "default" when there is none.
std::string categoryText(const std::optional<Metadata> &metadata);

// The text with every byte sequence that is not UTF-8 replaced by U+FFFD, so that a
// stray byte from outside costs one character, not the line.
std::string validUtf8(std::string text);
bool isValidUtf8(std::string_view text);

// A value from outside (a deep link, a notification's identifier) as it goes into a
// message: control characters (C0, DEL, C1, U+2028, U+2029) written as escapes
// ("\n", "\x1b", "\u2028"), so that the value cannot start a line of its own that
// reads like a real one, and cut at a character boundary past `maxBytes` with a note
// of how much was left out.
inline constexpr std::size_t maxValueBytes = 2048;
std::string value(std::string_view text, std::size_t maxBytes = maxValueBytes);

// Any message, however it was put together, stays within `maxBytes` (cut as values
// are); nothing when it already does. Its line breaks are the caller's and stay.
inline constexpr std::size_t maxMessageBytes = 8192;
[[nodiscard]] std::optional<std::string> boundedMessage(std::string_view message, std::size_t maxBytes = maxMessageBytes);

std::string text(std::string_view timestamp, std::string_view subsystem, Level level,
                 std::string_view message, std::string_view category, const CallSite &site);
// The same line appended to `line`, for writers that reuse one buffer.
void appendText(std::string &line, std::string_view timestamp, std::string_view subsystem, Level level,
                std::string_view message, std::string_view category, const CallSite &site);

} // namespace LogLine
} // namespace Scrivano
