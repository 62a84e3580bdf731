#include "UbiquitousKeyValueStore.h"

#include <QDir>
#include <QStandardPaths>

QString UbiquitousKeyValueStore::defaultFilePath()
{
    // Per user, never derived from the app group folder: with SAVORO_GROUP_DIR=/tmp/x
    // that would be a fixed name in a shared folder.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/Savoro/Ubiquity/KeyValueStore.json"));
}

UbiquitousKeyValueStore &UbiquitousKeyValueStore::defaultStore()
{
    static UbiquitousKeyValueStore *const store = new UbiquitousKeyValueStore(defaultFilePath());
    return *store;
}
