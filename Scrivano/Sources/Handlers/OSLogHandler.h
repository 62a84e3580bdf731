#pragma once

#include "Handlers/StoredLogHandler.h"
#include "Handlers/SystemLog.h"

#include <memory>
#include <string>

namespace Scrivano {

// Sends every line it is given to the system log, under the logger's label and the
// line's category, as "<message> [<File>.<function>]"; the system log keeps the time
// and the level itself.
class OSLogHandler final : public StoredLogHandler
{
public:
    explicit OSLogHandler(std::string subsystem, std::shared_ptr<SystemLog> systemLog = SystemLog::syslog());

    const std::string &subsystem() const { return m_subsystem; }

    void log(Level level, const std::string &message, const std::optional<Metadata> &metadata,
             std::string_view source, const CallSite &site) override;

private:
    const std::string m_subsystem;
    const std::shared_ptr<SystemLog> m_systemLog;
};

} // namespace Scrivano
