/*
 * Runs work against a store whose load has ended, either directly or from a one-time connection to
 * the store's state signal.
 */
#include "StoreReadiness.h"

#include "CoreDataService.h"

#include <memory>

namespace {

bool settled(const CoreDataService &store)
{
    const auto state = store.loadState();
    return state == CoreDataService::LoadState::loaded || state == CoreDataService::LoadState::failed;
}

} // namespace

void StoreReadiness::whenSettled(CoreDataService &store, std::function<void()> work)
{
    if (settled(store)) {
        work();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&store, &CoreDataService::loadStateChanged, &store,
        [&store, work = std::move(work), connection] {
            if (!settled(store))
                return;
            // Cut before the work runs, so that a further state change cannot run it twice.
            QObject::disconnect(*connection);
            work();
        });
}
