#pragma once

#include "Data/CoreData/AppTarget.h"
#include "Dependencies/DependencyStorage.h"

#include <memory>

class CoreDataService;

// The services of an extension (share, widgets, intents), built in one place so that
// every extension opens the shared store the same way: at once and never mirrored.
class ExtensionDependencies
{
public:
    // Registers nothing yet.
    explicit ExtensionDependencies(AppTarget appTarget);

    // Registers, in this order: the remote configuration, the settings service, the
    // store service (whose store set-up starts here), the share configuration and
    // service, the app settings and, in the share extension, the category list the
    // recipe editor reads; then installs the storage behind MainDependenciesResolver.
    // Call once, on the main thread.
    void configureDependenciesResolver();
    // Registers only the store service (its set-up starts here) and installs the storage
    // behind MainDependenciesResolver: for a one-shot run that only reads the store, such
    // as a widget drawn to a file. Call once instead of the above, on the main thread.
    void configureStoreResolver();

    AppTarget appTarget() const { return m_appTarget; }
    const std::shared_ptr<DependencyStorage> &storage() const { return m_storage; }

private:
    std::shared_ptr<CoreDataService> storeService();

    AppTarget m_appTarget;
    std::shared_ptr<DependencyStorage> m_storage;
};
