#pragma once

#include "Core/CallSite.h"
#include "Core/Category.h"
#include "Core/Error.h"
#include "Core/Level.h"
#include "Core/LogHandler.h"
#include "Core/MetadataValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <source_location>
#include <string>

namespace Scrivano {

// A labelled logger over one handler. Every line names a category, which the logger
// puts into the line's metadata under "category"; lines below the handler's level are
// dropped before any handler sees them. Copies share the handler. Any thread may log.
//
// How callers log (the call site is recorded by the defaulted last argument):
//   ProgramLoggers::kit().info("Store loaded", Scrivano::Category::coreData);
//   ProgramLoggers::kit().critical(error, "Failed to save recipe", Scrivano::Category::coreData);
class Logger
{
public:
    using Level = Scrivano::Level;
    using Message = std::string;
    using Metadata = Scrivano::Metadata;
    using MetadataValue = Scrivano::MetadataValue;
    using Category = Scrivano::Category;

    Logger(std::string label, std::shared_ptr<LogHandler> handler);

    // A program logger: every line of level info and above goes to the system log, to
    // the shared day file in `logsDirectory` and to the crash-reporting client.
    Logger(std::string label, const std::filesystem::path &logsDirectory);

    const std::string &label() const { return m_label; }
    const std::shared_ptr<LogHandler> &handler() const { return m_handler; }

    Level logLevel() const { return m_handler->logLevel(); }
    void setLogLevel(Level level) { m_handler->setLogLevel(level); }
    [[nodiscard]] std::optional<MetadataValue> metadataValue(const std::string &key) const;
    void setMetadataValue(const std::string &key, std::optional<MetadataValue> value);

    void log(Level level, const Message &message, const Category &category,
             std::optional<Metadata> metadata = std::nullopt,
             CallSite site = std::source_location::current());
    void verbose(const Message &message, const Category &category,
                 std::optional<Metadata> metadata = std::nullopt,
                 CallSite site = std::source_location::current());
    void debug(const Message &message, const Category &category,
               std::optional<Metadata> metadata = std::nullopt,
               CallSite site = std::source_location::current());
    void info(const Message &message, const Category &category,
              std::optional<Metadata> metadata = std::nullopt,
              CallSite site = std::source_location::current());
    void warning(const Message &message, const Category &category,
                 std::optional<Metadata> metadata = std::nullopt,
                 CallSite site = std::source_location::current());
    void error(const Message &message, const Category &category,
               std::optional<Metadata> metadata = std::nullopt,
               CallSite site = std::source_location::current());
    void critical(const Message &message, const Category &category,
                  std::optional<Metadata> metadata = std::nullopt,
                  CallSite site = std::source_location::current());

    // A critical line "<message> - <error>" that also carries the error's domain, code
    // and user info ("errorDomain", "errorCode", "errorUserInfo"), so that the
    // crash-reporting client records it as a non-fatal error.
    void critical(const Error &error, const Message &message, const Category &category,
                  std::optional<Metadata> metadata = std::nullopt,
                  CallSite site = std::source_location::current());

    // A line without a category (it shows "default"), for levels without an operation
    // of their own, such as notice.
    void logUncategorised(Level level, const Message &message,
                          std::optional<Metadata> metadata = std::nullopt,
                          CallSite site = std::source_location::current());

private:
    void send(Level level, const Message &message, const std::optional<Metadata> &metadata,
              std::string_view source, const CallSite &site);
    void categorised(Level level, const Message &message, const Category &category,
                     std::optional<Metadata> metadata, std::string_view source, const CallSite &site);

    std::string m_label;
    std::shared_ptr<LogHandler> m_handler;
};

} // namespace Scrivano
