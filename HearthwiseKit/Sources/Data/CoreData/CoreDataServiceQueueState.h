#pragma once

// What the store service's work queue owns: shared by the service's source files only.

#include "CoreDataService.h"
#include "PersistentContainer.h"

#include <atomic>
#include <memory>

struct CoreDataService::QueueState
{
    // Touched on the queue only, except `alive`.
    std::shared_ptr<PersistentContainer> container;
    std::unique_ptr<StoreContext> connection;
    // The outcome of checkStoreAhead(), for the next set-up of that file.
    std::optional<PersistentContainer::PageCheck> checkedAhead;
    std::atomic<bool> alive{true};
};
