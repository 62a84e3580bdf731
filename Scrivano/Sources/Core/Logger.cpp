/*
 * Turns a caller's request into one call of the handler's log(). The level operations pass through
 * categorised, which puts the category into the metadata, and then through send, which compares
 * levels, bounds the message and hands it over; logUncategorised goes straight to send. The logger
 * itself keeps only a label and a shared handler, so the level and the handler's metadata live in
 * that handler and a change through one copy shows in the others.
 */
#include "Core/Logger.h"

#include "Core/LogLine.h"

#include "Handlers/CrashlyticsLogHandler.h"
#include "Handlers/FileLogHandler.h"
#include "Handlers/MultiLogHandler.h"
#include "Handlers/OSLogHandler.h"

namespace Scrivano {

namespace {

constexpr std::int64_t programLoggerMaxFiles = 5;

// The module a line comes from when the caller names none: the folder of its source
// file, which is how our sources are grouped.
std::string_view moduleOf(std::string_view file)
{
    // The result is a view into the path: "/src/Core/Logger.cpp" gives "Core", "Core/Logger.cpp"
    // also gives "Core", and a bare "Logger.cpp" gives an empty view.
    const auto slash = file.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    const std::string_view folder = file.substr(0, slash);
    const auto parent = folder.rfind('/');
    return parent == std::string_view::npos ? folder : folder.substr(parent + 1);
}

Metadata withCategory(std::optional<Metadata> metadata, const Category &category)
{
    Metadata result = metadata ? std::move(*metadata) : Metadata();
    // Assigning rather than inserting makes the category argument win over a "category" key the
    // caller already put into the metadata.
    result.insert_or_assign("category", MetadataValue(category.rawValue));
    return result;
}

} // namespace

// The handler must not be null, because the other methods dereference it without a check.
Logger::Logger(std::string label, std::shared_ptr<LogHandler> handler)
    : m_label(std::move(label)), m_handler(std::move(handler))
{
}

Logger::Logger(std::string label, const std::filesystem::path &logsDirectory)
    : m_label(std::move(label))
{
    // The order matters: the system log first, then the day file's queue, then the
    // crash-reporting client.
    auto system = std::make_shared<OSLogHandler>(m_label);
    auto file = std::make_shared<FileLogHandler>(m_label, logsDirectory, programLoggerMaxFiles);
    auto crashReports = std::make_shared<CrashlyticsLogHandler>(m_label);
    // From here on the three handlers are reached only through the MultiLogHandler, so logLevel()
    // and setLogLevel() speak to it and not to a single destination.
    m_handler = std::make_shared<MultiLogHandler>(
        std::vector<std::shared_ptr<LogHandler>>{system, file, crashReports}, Level::info);
}

std::optional<MetadataValue> Logger::metadataValue(const std::string &key) const
{
    return m_handler->metadataValue(key);
}

// The value is stored in the shared handler, so it affects every logger that holds the same one;
// an empty value removes the key.
void Logger::setMetadataValue(const std::string &key, std::optional<MetadataValue> value)
{
    m_handler->setMetadataValue(key, std::move(value));
}

void Logger::send(Level level, const Message &message, const std::optional<Metadata> &metadata,
                  std::string_view source, const CallSite &site)
{
    // A line exactly at the handler's level passes. The check is needed here although categorised
    // makes it too, because logUncategorised does not come that way.
    if (level < m_handler->logLevel())
        return;
    // A message over LogLine::maxMessageBytes is replaced by a cut copy, which lives until the
    // handler returns; a shorter one is passed on uncopied.
    if (const std::optional<std::string> safe = LogLine::boundedMessage(message))
        m_handler->log(level, *safe, metadata, source, site);
    else
        m_handler->log(level, message, metadata, source, site);
}

// The metadata is taken by value so that it can be moved into withCategory instead of being copied
// again.
void Logger::categorised(Level level, const Message &message, const Category &category,
                         std::optional<Metadata> metadata, std::string_view source, const CallSite &site)
{
    // Checked first, so that a dropped line costs no metadata.
    if (level >= m_handler->logLevel())
        send(level, message, withCategory(std::move(metadata), category), source, site);
}

void Logger::log(Level level, const Message &message, const Category &category,
                 std::optional<Metadata> metadata, CallSite site)
{
    categorised(level, message, category, std::move(metadata), site.file, site);
}

// There is no separate verbose level: these lines carry Level::trace, the lowest, and show its
// label.
void Logger::verbose(const Message &message, const Category &category, std::optional<Metadata> metadata,
                     CallSite site)
{
    categorised(Level::trace, message, category, std::move(metadata), moduleOf(site.file), site);
}

void Logger::debug(const Message &message, const Category &category, std::optional<Metadata> metadata,
                   CallSite site)
{
    categorised(Level::debug, message, category, std::move(metadata), moduleOf(site.file), site);
}

void Logger::info(const Message &message, const Category &category, std::optional<Metadata> metadata,
                  CallSite site)
{
    categorised(Level::info, message, category, std::move(metadata), moduleOf(site.file), site);
}

void Logger::warning(const Message &message, const Category &category, std::optional<Metadata> metadata,
                     CallSite site)
{
    categorised(Level::warning, message, category, std::move(metadata), moduleOf(site.file), site);
}

void Logger::error(const Message &message, const Category &category, std::optional<Metadata> metadata,
                   CallSite site)
{
    categorised(Level::error, message, category, std::move(metadata), moduleOf(site.file), site);
}

void Logger::critical(const Message &message, const Category &category, std::optional<Metadata> metadata,
                      CallSite site)
{
    categorised(Level::critical, message, category, std::move(metadata), moduleOf(site.file), site);
}

// The error's fields travel as metadata while its description joins the message, so "Failed to
// save recipe" with the text "database is locked" reads "Failed to save recipe - database is
// locked". The joined text is bounded in send as a whole.
void Logger::critical(const Error &error, const Message &message, const Category &category,
                      std::optional<Metadata> metadata, CallSite site)
{
    Metadata lineMetadata = metadata ? std::move(*metadata) : Metadata();
    Metadata userInfo;
    // Each user info value is flattened to text, so a nested dictionary arrives as one string such
    // as "[a: 1]" and errorUserInfo is only one level deep.
    for (const auto &[key, value] : error.userInfo)
        userInfo.insert_or_assign(key, MetadataValue(value.description()));
    // These three keys are set after the caller's metadata and replace entries of the same name.
    lineMetadata.insert_or_assign("errorDomain", MetadataValue(error.domain));
    lineMetadata.insert_or_assign("errorCode", MetadataValue(std::to_string(error.code)));
    lineMetadata.insert_or_assign("errorUserInfo", MetadataValue(std::move(userInfo)));
    categorised(Level::critical, message + " - " + error.description(), category,
                std::move(lineMetadata), moduleOf(site.file), site);
}

// No "category" key is added here, but one that the caller's own metadata holds is passed on
// unchanged.
void Logger::logUncategorised(Level level, const Message &message, std::optional<Metadata> metadata,
                              CallSite site)
{
    send(level, message, metadata, moduleOf(site.file), site);
}

} // namespace Scrivano
