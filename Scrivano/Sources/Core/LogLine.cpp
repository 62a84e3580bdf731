/*
 * Builds the text of a log entry and prepares the pieces that go into it. appendText joins a ready
 * timestamp, subsystem, level label, message, category and call site, and text wraps it for
 * callers without a buffer of their own. The caller obtains pieces such as the timestamp and the
 * category text beforehand. value and boundedMessage both run through bounded, which steps by the
 * character lengths that sequenceLength reports; validUtf8 repairs text with the same lengths. The
 * only state kept between calls is the per-thread timestamp.
 */
#include "Core/LogLine.h"

#include <algorithm>

namespace Scrivano::LogLine {

std::string timestamp(std::time_t when)
{
    // localtime_r fills this local struct, so threads do not share a result buffer as they would
    // with localtime.
    std::tm local{};
    if (!localtime_r(&when, &local))
        return "<unknown>";
    char buffer[255] = {};
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%F %T", &local);
    return std::string(buffer, length);
}

std::string_view timestamp()
{
    // Lines come in bursts within one second; formatting the local time is the costly
    // part, so each thread keeps the text of the second it saw last.
    thread_local std::time_t second = -1;
    thread_local std::string text;
    const std::time_t now = std::time(nullptr);
    if (now != second) {
        // The text is formatted before the second is stored: if formatting throws, the old second
        // stays and the next call tries again instead of returning a stale text.
        text = timestamp(now);
        second = now;
    }
    return text;
}

std::string_view fileBaseName(std::string_view path)
{
    const auto slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last dot counts, so "a.tar.gz" gives "a.tar"; a leading dot starts a name, not an
    // extension, so ".profile" stays whole.
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return name;
}

std::string categoryText(const std::optional<Metadata> &metadata)
{
    if (!metadata)
        return "default";
    const auto found = metadata->find("category");
    // The value may be of any kind, since description() turns even a dictionary or list into text.
    return found == metadata->end() ? std::string("default") : found->second.description();
}

namespace {

// Length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at)
{
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative numbers.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // These bounds apply to the second byte only. The narrower ones refuse overlong forms (0xE0,
    // 0xF0), surrogates (0xED) and code points above U+10FFFF (0xF4): ED A0 80 gives 0 because A0
    // is above 9F.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else
        return 0;
    // A sequence cut off by the end of the text counts as malformed, and this check keeps the loop
    // below within the text.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

} // namespace

// Length of the leading part of `text` that is well-formed UTF-8.
std::size_t validPrefix(std::string_view text)
{
    std::size_t at = 0;
    for (std::size_t length; at < text.size() && (length = sequenceLength(text, at)) > 0;)
        at += length;
    return at;
}

bool isValidUtf8(std::string_view text)
{
    return validPrefix(text) == text.size();
}

std::string validUtf8(std::string text)
{
    std::size_t at = validPrefix(text);
    if (at == text.size())
        return text;
    std::string result = text.substr(0, at);
    while (at < text.size()) {
        const std::size_t length = sequenceLength(text, at);
        // Only one byte is skipped, so a good character right after a bad byte survives; a cut-off
        // E2 82 at the end therefore becomes two U+FFFD.
        if (length == 0) {
            result += "\uFFFD";
            ++at;
        } else {
            result.append(text, at, length);
            at += length;
        }
    }
    return result;
}

namespace {

// The escape for the control character that starts at `at` (and its length in
// bytes), or nothing for any other character.
[[nodiscard]] std::optional<std::pair<std::string, std::size_t>> controlEscape(std::string_view text, std::size_t at)
{
    static const char digits[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n')
        return std::make_pair(std::string("\\n"), std::size_t(1));
    if (byte == '\r')
        return std::make_pair(std::string("\\r"), std::size_t(1));
    if (byte == '\t')
        return std::make_pair(std::string("\\t"), std::size_t(1));
    // The two halves of the byte index the digits: 0x1B splits into 1 and 11 and gives "\x1b".
    if (byte < 0x20 || byte == 0x7F)
        return std::make_pair(std::string("\\x") + digits[byte >> 4] + digits[byte & 15], std::size_t(1));
    // Positions past the end read as 0, which is no continuation byte, so a cut-off sequence
    // matches none of the cases below.
    const auto next = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0; };
    if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F)
        return std::make_pair(std::string("\\u00") + digits[next(1) >> 4] + digits[next(1) & 15], std::size_t(2));
    if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9))
        return std::make_pair(std::string(next(2) == 0xA8 ? "\\u2028" : "\\u2029"), std::size_t(3));
    return std::nullopt;
}

// Copies whole characters or whole escapes until the next one would pass maxBytes. With escapes on
// and a limit of 3, "ab", a line break and "cd" give "ab… [3 more bytes]": the two-byte escape no
// longer fits after "ab".
std::string bounded(std::string_view text, std::size_t maxBytes, bool escapeControls)
{
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 32);
    std::size_t at = 0;
    while (at < text.size()) {
        const auto escape = escapeControls ? controlEscape(text, at) : std::nullopt;
        std::size_t length = escape ? escape->second : sequenceLength(text, at);
        if (length == 0)
            length = 1; // not UTF-8: the writers replace it later
        const std::size_t added = escape ? escape->first.size() : length;
        if (out.size() + added > maxBytes)
            break;
        if (escape)
            out += escape->first;
        else
            out.append(text, at, length);
        at += length;
    }
    // The count is in bytes of the source text, not of its escaped form, and the note itself comes
    // on top of maxBytes.
    if (at < text.size())
        out.append("\u2026 [").append(std::to_string(text.size() - at)).append(" more bytes]");
    return out;
}

} // namespace

// Escapes count towards the limit at their written length, so a text shorter than maxBytes can
// still be cut.
std::string value(std::string_view text, std::size_t maxBytes)
{
    return bounded(text, maxBytes, true);
}

// Returning nothing for a message that fits spares a copy; the caller then goes on with its own
// string.
[[nodiscard]] std::optional<std::string> boundedMessage(std::string_view message, std::size_t maxBytes)
{
    if (message.size() <= maxBytes)
        return std::nullopt;
    return bounded(message, maxBytes, false);
}

void appendText(std::string &line, std::string_view timestamp, std::string_view subsystem, Level level,
                std::string_view message, std::string_view category, const CallSite &site)
{
    const std::string_view label = levelLabel(level);
    const std::string_view file = fileBaseName(site.file);
    // The brackets, blanks and the dot added below come to 14 bytes, so 16 covers them and the
    // line grows at most once.
    line.reserve(line.size() + timestamp.size() + subsystem.size() + category.size() + label.size()
                 + message.size() + file.size() + site.function.size() + 16);
    line.append(timestamp).append(" [").append(subsystem).append("] [").append(category);
    line.append("] <").append(label).append("> ").append(message);
    line.append(" [").append(file).append(".").append(site.function).append("]");
}

std::string text(std::string_view timestamp, std::string_view subsystem, Level level,
                 std::string_view message, std::string_view category, const CallSite &site)
{
    std::string line;
    appendText(line, timestamp, subsystem, level, message, category, site);
    return line;
}

} // namespace Scrivano::LogLine
