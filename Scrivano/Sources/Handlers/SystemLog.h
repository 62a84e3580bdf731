#pragma once

#include "Core/Level.h"

#include <memory>
#include <string>
#include <string_view>

namespace Scrivano {

// The system's own log, as the system-log handler writes to it.
class SystemLog
{
public:
    virtual ~SystemLog() = default;
    // Whether anything receives lines; when not, callers need not build them.
    virtual bool isListening() { return true; }
    virtual void write(std::string_view subsystem, std::string_view category, Level level, std::string_view text) = 0;

    // syslog(3): the subsystem as the identity, the category at the head of the message.
    // Messages are sent from a queue of their own, because syslog(3) waits whenever the
    // system logger falls behind and a line must never hold up its caller.
    static std::shared_ptr<SystemLog> syslog();
};

} // namespace Scrivano
