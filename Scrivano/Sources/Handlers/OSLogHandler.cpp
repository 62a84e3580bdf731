#include "Handlers/OSLogHandler.h"

#include "Core/LogLine.h"

namespace Scrivano {

OSLogHandler::OSLogHandler(std::string subsystem, std::shared_ptr<SystemLog> systemLog)
    : StoredLogHandler(Level::info), m_subsystem(std::move(subsystem)), m_systemLog(std::move(systemLog))
{
}

void OSLogHandler::log(Level level, const std::string &message, const std::optional<Metadata> &metadata,
                       std::string_view, const CallSite &site)
{
    if (!m_systemLog->isListening())
        return;
    // One buffer per thread: the line costs no allocation once the buffer has grown.
    thread_local std::string text;
    text.assign(message).append(" [").append(LogLine::fileBaseName(site.file)).append(".").append(site.function).append("]");
    m_systemLog->write(m_subsystem, LogLine::categoryText(metadata), level, text);
}

} // namespace Scrivano
