#include "Handlers/SystemLog.h"

#include "Dispatch/SerialQueue.h"

#include <atomic>
#include <ctime>
#include <mutex>
#include <set>
#include <sys/stat.h>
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
    void write(std::string_view subsystem, std::string_view category, Level level, std::string_view text) override
    {
        m_queue.async([&](auto &texts) {
            return Entry{texts.store(subsystem), texts.store(category), level, texts.store(text)};
        });
    }

private:
    struct Entry
    {
        TextRef subsystem;
        TextRef category;
        Level level;
        TextRef text;
    };

    // Without a system logger (no socket at _PATH_LOG, as in many containers) syslog(3)
    // makes and drops a socket for every line only to lose it; the lines are lost
    // either way, so they are not built. Looked at again once a second, so a logger
    // that starts later is found.
    bool isListening() override
    {
        const std::time_t now = std::time(nullptr);
        if (m_checkedAt.load(std::memory_order_relaxed) != now) {
            struct stat status {};
            m_listening.store(::stat(_PATH_LOG, &status) == 0 && S_ISSOCK(status.st_mode), std::memory_order_relaxed);
            m_checkedAt.store(now, std::memory_order_relaxed);
        }
        return m_listening.load(std::memory_order_relaxed);
    }

    void send(const std::vector<Entry> &batch, std::string_view texts)
    {
        for (const Entry &entry : batch) {
            // openlog keeps the identity pointer, so every identity stays alive for the
            // life of the process; there is one per program logger.
            const std::string &identity = *m_identities.emplace(entry.subsystem.in(texts)).first;
            openlog(identity.c_str(), LOG_PID, LOG_USER);
            // The text goes in as an argument, never as the format.
            const std::string category(entry.category.in(texts));
            const std::string text(entry.text.in(texts));
            ::syslog(priorityOf(entry.level), "[%s] %s", category.c_str(), text.c_str());
        }
    }

    std::atomic<std::time_t> m_checkedAt{-1};
    std::atomic<bool> m_listening{false};
    std::set<std::string> m_identities;
    SerialQueue<Entry> m_queue{"SystemLog",
                              [this](const std::vector<Entry> &batch, std::string_view texts) { send(batch, texts); }};
};

} // namespace

std::shared_ptr<SystemLog> SystemLog::syslog()
{
    // Never destroyed: syslog keeps pointing at the identities.
    static auto *shared = new std::shared_ptr<SystemLog>(std::make_shared<Syslog>());
    return *shared;
}

} // namespace Scrivano
