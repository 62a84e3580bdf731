#include "CrashReporting/CrashReporter.h"

#include "Core/LogLine.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Scrivano {

namespace {

// Every line asks for the client, so the question is one atomic load. Clients once set
// are kept for the life of the process: a line may still be handing its breadcrumb to
// the previous one while another is set (a program sets one at start).
struct SharedReporter
{
    std::atomic<CrashReporter *> current{nullptr};
    std::mutex mutex;
    std::vector<std::shared_ptr<CrashReporter>> kept;
};

SharedReporter &sharedReporter()
{
    static auto *shared = new SharedReporter;
    return *shared;
}

} // namespace

void CrashReporter::logLine(std::time_t when, std::string_view subsystem, Level level, std::string_view message,
                            std::string_view category, const CallSite &site)
{
    log(LogLine::text(LogLine::timestamp(when), subsystem, level, message, category, site));
}

CrashReporter *CrashReporter::current()
{
    return sharedReporter().current.load(std::memory_order_acquire);
}

std::shared_ptr<CrashReporter> CrashReporter::shared()
{
    SharedReporter &shared = sharedReporter();
    std::lock_guard lock(shared.mutex);
    CrashReporter *current = shared.current.load(std::memory_order_relaxed);
    for (const auto &kept : shared.kept)
        if (kept.get() == current)
            return kept;
    return nullptr;
}

void CrashReporter::setShared(std::shared_ptr<CrashReporter> reporter)
{
    SharedReporter &shared = sharedReporter();
    std::lock_guard lock(shared.mutex);
    shared.current.store(reporter.get(), std::memory_order_release);
    if (reporter)
        shared.kept.push_back(std::move(reporter));
}

} // namespace Scrivano
