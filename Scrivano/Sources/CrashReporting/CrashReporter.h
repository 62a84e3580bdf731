#pragma once

#include "Core/CallSite.h"
#include "Core/Error.h"
#include "Core/Level.h"

#include <ctime>
#include <string_view>

#include <memory>
#include <string>

namespace Scrivano {

// The crash-reporting client: keeps log lines that travel with the next crash report
// (breadcrumbs) and records non-fatal errors. Never hand it a secret.
class CrashReporter
{
public:
    virtual ~CrashReporter() = default;
    virtual void log(const std::string &breadcrumb) = 0;
    virtual void record(const Error &error) = 0;

    // A breadcrumb handed over as the parts of its log line, logged at `when`; a client
    // may build the text later, away from the logging thread. By default the text is
    // built at once and given to log().
    virtual void logLine(std::time_t when, std::string_view subsystem, Level level, std::string_view message,
                         std::string_view category, const CallSite &site);

    // The process's configured client, set once by the program at start; none until
    // then, and lines logged before go to no crash report.
    static std::shared_ptr<CrashReporter> shared();
    static void setShared(std::shared_ptr<CrashReporter> reporter);
    // The same client without taking a share of it, for the logging path.
    static CrashReporter *current();
};

} // namespace Scrivano
