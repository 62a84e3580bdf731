#pragma once

#include "Settings/KeyValueFileStore.h"

// The user's cloud key-value store. On this system it is one file in the user's data
// folder ($XDG_DATA_HOME/Savoro/Ubiquity), shared by every program of the user; what another program writes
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
