#include "Handlers/SystemLog.h"

#include "Dispatch/SerialQueue.h"

#include <mutex>
#include <set>
#include <syslog.h>

namespace Scrivano {

namespace {

int priorityOf(Level level)
{
    switch (level) {
    case Level::trace:
    case Level::debug: return LOG_DEBUG;
    case Level::info: return LOG_INFO;
    case Level::notice:
    case Level::warning: return LOG_NOTICE;
    case Level::error: return LOG_ERR;
    case Level::critical: return LOG_CRIT;
    }
    return LOG_NOTICE;
}

class Syslog final : public SystemLog
{
public:
    Syslog() : m_queue("SystemLog") {}

    void write(std::string_view subsystem, std::string_view category, Level level, std::string_view text) override
    {
        m_queue.async([this, subsystem = std::string(subsystem), category = std::string(category), level,
                       text = std::string(text)] { send(subsystem, category, level, text); });
    }

private:
    void send(const std::string &subsystem, const std::string &category, Level level, const std::string &text)
    {
        // openlog keeps the identity pointer, so every identity stays alive for the
        // life of the process; there is one per program logger.
        const std::string &identity = *m_identities.insert(subsystem).first;
        openlog(identity.c_str(), LOG_PID, LOG_USER);
        // The text goes in as an argument, never as the format.
        ::syslog(priorityOf(level), "[%s] %s", category.c_str(), text.c_str());
    }

    std::set<std::string> m_identities;
    SerialQueue m_queue;
};

} // namespace

std::shared_ptr<SystemLog> SystemLog::syslog()
{
    // Never destroyed: syslog keeps pointing at the identities.
    static auto *shared = new std::shared_ptr<SystemLog>(std::make_shared<Syslog>());
    return *shared;
}

} // namespace Scrivano
