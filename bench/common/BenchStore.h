#pragma once

#include "Data/CoreData/CoreDataService.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <functional>
#include <memory>

// Runs the main thread's events (where reads complete) until `done` holds.
inline void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The main app's store in the run's app group, loaded; none when it fails to load.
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
