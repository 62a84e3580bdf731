#include "CrashReporting/CrashReporter.h"

#include <mutex>

namespace Scrivano {

namespace {

struct SharedReporter
{
    std::mutex mutex;
    std::shared_ptr<CrashReporter> reporter;
};

SharedReporter &sharedReporter()
{
    static auto *shared = new SharedReporter;
    return *shared;
}

} // namespace

std::shared_ptr<CrashReporter> CrashReporter::shared()
{
    SharedReporter &shared = sharedReporter();
    std::lock_guard lock(shared.mutex);
    return shared.reporter;
}

void CrashReporter::setShared(std::shared_ptr<CrashReporter> reporter)
{
    SharedReporter &shared = sharedReporter();
    std::lock_guard lock(shared.mutex);
    shared.reporter = std::move(reporter);
}

} // namespace Scrivano
