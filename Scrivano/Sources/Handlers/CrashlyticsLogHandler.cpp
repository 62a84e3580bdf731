/*
 * Sends a line to the current crash reporter as a breadcrumb first, whether or not its metadata
 * describes an error. Only then does errorFromMetadata() check the metadata and build the error to
 * record; it gives none rather than a partial one.
 */
#include "Handlers/CrashlyticsLogHandler.h"

#include "Core/LogLine.h"
#include "CrashReporting/CrashReporter.h"

#include <charconv>

namespace Scrivano {

namespace {

[[nodiscard]] std::optional<std::int64_t> decimalCode(const std::string &text)
{
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    // The sign is taken off here because from_chars accepts a leading minus but no plus.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    // A digit must follow the sign. Without this check "+-5" would lose its plus and be read as
    // -5.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    // Parsed with its sign so that the most negative code still fits.
    const std::string signedDigits = (negative ? "-" : "") + std::string(digits);
    std::int64_t code = 0;
    const auto [end, error] = std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), code);
    // Parsing stops at the first character that is not a digit, so "12x" yields 12 with end short
    // of the text; comparing end rejects it. A number beyond 64 bits sets the error instead.
    if (error != std::errc() || end != signedDigits.data() + signedDigits.size())
        return std::nullopt;
    return code;
}

const MetadataValue *find(const Metadata &metadata, const char *key)
{
    const auto found = metadata.find(key);
    return found == metadata.end() ? nullptr : &found->second;
}

} // namespace

CrashlyticsLogHandler::CrashlyticsLogHandler(std::string subsystem)
    : StoredLogHandler(Level::error), m_subsystem(std::move(subsystem))
{
}

void CrashlyticsLogHandler::log(Level level, const std::string &message, const std::optional<Metadata> &metadata,
                                std::string_view, const CallSite &site)
{
    if (level < logLevel())
        return;
    CrashReporter *reporter = CrashReporter::current();
    if (!reporter)
        return;
    reporter->logLine(std::time(nullptr), m_subsystem, level, message, LogLine::categoryText(metadata), site);
    // Category and the three error keys: a shorter metadata cannot describe an error.
    if (!metadata || metadata->size() < 3)
        return;
    if (const auto error = errorFromMetadata(*metadata))
        reporter->record(*error);
}

std::optional<Error> CrashlyticsLogHandler::errorFromMetadata(const Metadata &metadata)
{
    using Kind = MetadataValue::Kind;
    const MetadataValue *domain = find(metadata, "errorDomain");
    const MetadataValue *code = find(metadata, "errorCode");
    const MetadataValue *userInfo = find(metadata, "errorUserInfo");
    // The domain may be of any kind except a dictionary or an array, while the code has to be a
    // string and the user info a dictionary.
    if (!domain || !code || !userInfo || domain->kind() == Kind::dictionary || domain->kind() == Kind::array
        || code->kind() != Kind::string || userInfo->kind() != Kind::dictionary)
        return std::nullopt;
    const auto number = decimalCode(code->stringValue());
    if (!number)
        return std::nullopt;
    Error error{domain->description(), *number, {}, {}};
    for (const auto &[key, value] : userInfo->dictionaryValue()) {
        const bool plain = value.kind() == Kind::string || value.kind() == Kind::stringConvertible;
        // A nested dictionary or array keeps its key but gets an empty text as its value, so the
        // report still shows that the key was there.
        error.userInfo.insert_or_assign(key, MetadataValue(plain ? value.description() : std::string()));
    }
    return error;
}

} // namespace Scrivano
