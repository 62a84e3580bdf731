/*
 * Holds a handler list that is filled once in the constructor and never changed, so the loops
 * below run without a lock. Each handler is updated in turn, not all in one step: two threads
 * setting metadata at once can leave the handlers with different values.
 */
#include "Handlers/MultiLogHandler.h"

namespace Scrivano {

MultiLogHandler::MultiLogHandler(std::vector<std::shared_ptr<LogHandler>> handlers, Level level)
    : m_handlers(std::move(handlers)), m_level(level)
{
    for (const auto &handler : m_handlers)
        handler->setLogLevel(level);
}

void MultiLogHandler::setLogLevel(Level level)
{
    // During a change logLevel() can already give the new level while handlers later in the list
    // still hold the old one.
    m_level.store(level, std::memory_order_relaxed);
    for (const auto &handler : m_handlers)
        handler->setLogLevel(level);
}

Metadata MultiLogHandler::metadata() const
{
    // With no handlers the result is empty metadata, even just after setMetadata.
    return m_handlers.empty() ? Metadata() : m_handlers.front()->metadata();
}

void MultiLogHandler::setMetadata(Metadata metadata)
{
    for (const auto &handler : m_handlers)
        handler->setMetadata(metadata);
}

std::optional<MetadataValue> MultiLogHandler::metadataValue(const std::string &key) const
{
    return m_handlers.empty() ? std::nullopt : m_handlers.front()->metadataValue(key);
}

void MultiLogHandler::setMetadataValue(const std::string &key, std::optional<MetadataValue> value)
{
    // The value is copied for each handler; moving it would leave nothing for the second.
    for (const auto &handler : m_handlers)
        handler->setMetadataValue(key, value);
}

void MultiLogHandler::log(Level level, const std::string &message, const std::optional<Metadata> &metadata,
                          std::string_view source, const CallSite &site)
{
    for (const auto &handler : m_handlers)
        handler->log(level, message, metadata, source, site);
}

} // namespace Scrivano
