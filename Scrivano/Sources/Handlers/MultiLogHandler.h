#pragma once

#include "Core/LogHandler.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Scrivano {

// Passes every line to several handlers, first to last, on the caller's thread. Its
// level and metadata are passed on to every handler it holds, so each handler follows
// the last level set here, whatever it had at its creation.
class MultiLogHandler final : public LogHandler
{
public:
    MultiLogHandler(std::vector<std::shared_ptr<LogHandler>> handlers, Level level);

    const std::vector<std::shared_ptr<LogHandler>> &handlers() const { return m_handlers; }

    Level logLevel() const override { return m_level.load(std::memory_order_relaxed); }
    void setLogLevel(Level level) override;
    // Reads go to the first handler; writes to all of them.
    Metadata metadata() const override;
    void setMetadata(Metadata metadata) override;
    [[nodiscard]] std::optional<MetadataValue> metadataValue(const std::string &key) const override;
    void setMetadataValue(const std::string &key, std::optional<MetadataValue> value) override;

    // No level check of its own: the logger has compared the line with this level, and
    // each handler applies whatever check it has.
    void log(Level level, const std::string &message, const std::optional<Metadata> &metadata,
             std::string_view source, const CallSite &site) override;

private:
    std::vector<std::shared_ptr<LogHandler>> m_handlers;
    std::atomic<Level> m_level;
};

} // namespace Scrivano
