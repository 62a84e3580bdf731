#pragma once

#include "Settings/KeyValueFileStore.h"

// The user's cloud key-value store. On this system it is one file beside the app
// group container, shared by every program of the user; what another program writes
// arrives here as `changedExternally` with the changed keys.
class UbiquitousKeyValueStore : public KeyValueFileStore
{
    Q_OBJECT
public:
    using KeyValueFileStore::KeyValueFileStore;

    // The user's store, made on first use.
    static UbiquitousKeyValueStore &defaultStore();
    static QString defaultFilePath();
};
