/*
 * Guards one metadata map with a mutex and returns copies, so a caller can keep a result while
 * other threads change the map. A read followed by a write takes the lock twice and is not one
 * step.
 */
#include "Handlers/StoredLogHandler.h"

namespace Scrivano {

Metadata StoredLogHandler::metadata() const
{
    std::lock_guard lock(m_mutex);
    return m_metadata;
}

void StoredLogHandler::setMetadata(Metadata metadata)
{
    std::lock_guard lock(m_mutex);
    m_metadata = std::move(metadata);
}

std::optional<MetadataValue> StoredLogHandler::metadataValue(const std::string &key) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_metadata.find(key);
    if (found == m_metadata.end())
        return std::nullopt;
    return found->second;
}

void StoredLogHandler::setMetadataValue(const std::string &key, std::optional<MetadataValue> value)
{
    std::lock_guard lock(m_mutex);
    // No value means removal; erasing an absent key changes nothing.
    if (value)
        m_metadata.insert_or_assign(key, std::move(*value));
    else
        m_metadata.erase(key);
}

} // namespace Scrivano
