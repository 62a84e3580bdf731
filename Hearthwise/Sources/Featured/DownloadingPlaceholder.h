#pragma once

#include "Data/CoreData/CoreDataService.h"

#include <optional>

// Whether the home screen shows "recipes are downloading" instead of its content:
// only while cloud sync is on, a synchronisation is in progress and there was no new
// recipe when that sync state was published. The recipe list is read at each sync
// state only, so the first recipes arriving during one synchronisation leave the
// placeholder up until the next state; switching sync off takes it down at once.
class DownloadingPlaceholder
{
public:
    using State = CoreDataService::CloudSyncState;

    // Each returns true when the flag changed.
    [[nodiscard]] bool syncEnabledPublished(bool enabled, State currentState, bool recipesEmpty);
    [[nodiscard]] bool syncStatePublished(State state, bool recipesEmpty);

    bool value() const { return m_value; }

private:
    [[nodiscard]] bool assign(bool value);

    std::optional<bool> m_syncEnabled;
    bool m_value = false;
};
