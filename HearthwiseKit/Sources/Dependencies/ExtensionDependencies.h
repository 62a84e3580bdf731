#pragma once

#include "Data/CoreData/AppTarget.h"
#include "Dependencies/DependencyStorage.h"

#include <memory>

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

    AppTarget appTarget() const { return m_appTarget; }
    const std::shared_ptr<DependencyStorage> &storage() const { return m_storage; }

private:
    AppTarget m_appTarget;
    std::shared_ptr<DependencyStorage> m_storage;
};
