#pragma once

#include "Core/Error.h"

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

    // The process's configured client, set once by the program at start; none until
    // then, and lines logged before go to no crash report.
    static std::shared_ptr<CrashReporter> shared();
    static void setShared(std::shared_ptr<CrashReporter> reporter);
};

} // namespace Scrivano
