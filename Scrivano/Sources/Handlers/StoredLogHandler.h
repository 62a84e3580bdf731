#pragma once

#include "Core/LogHandler.h"

#include <atomic>
#include <mutex>

namespace Scrivano {

// The level and metadata that every handler of ours keeps as plain, thread-safe fields.
class StoredLogHandler : public LogHandler
{
public:
    explicit StoredLogHandler(Level level) : m_level(level) {}

    Level logLevel() const override { return m_level.load(std::memory_order_relaxed); }
    void setLogLevel(Level level) override { m_level.store(level, std::memory_order_relaxed); }

    Metadata metadata() const override;
    void setMetadata(Metadata metadata) override;
    [[nodiscard]] std::optional<MetadataValue> metadataValue(const std::string &key) const override;
    void setMetadataValue(const std::string &key, std::optional<MetadataValue> value) override;

private:
    std::atomic<Level> m_level;
    mutable std::mutex m_mutex;
    Metadata m_metadata;
};

} // namespace Scrivano
