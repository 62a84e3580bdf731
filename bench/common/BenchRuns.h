#pragma once

#include "Data/CoreData/CoreDataService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>

// What the store benchmarks share: waiting on the main thread as a screen would,
// the store of the run's app group, and the median of timed rounds.
namespace BenchRuns {

constexpr int rounds = 5;

// Runs the main thread's events (where reads complete) until `done` holds.
inline void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

inline std::unique_ptr<CoreDataService> openStore()
{
    auto service = std::make_unique<CoreDataService>(AppTarget::app);
    bool loaded = false, failed = false;
    QObject::connect(service.get(), &CoreDataService::persistentContainerDidChange, [&] { loaded = true; });
    QObject::connect(service.get(), &CoreDataService::persistentContainerDidFail, [&] { failed = true; });
    service->setupNewPersistentContainer(false, false);
    waitUntil([&] { return loaded || failed; });
    return loaded ? std::move(service) : nullptr;
}

// Median milliseconds of `rounds` runs, after one untimed warm-up; `rows` gets the
// row count of the last run.
inline double medianMs(const std::function<qsizetype()> &run, qsizetype &rows)
{
    rows = run();
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        rows = run();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times[rounds / 2];
}

// The whole number after `name` on the command line, or `fallback`.
inline int argument(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

} // namespace BenchRuns
