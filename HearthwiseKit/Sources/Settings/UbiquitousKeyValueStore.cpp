#include "UbiquitousKeyValueStore.h"

#include "Foundation/AppGroup.h"

#include <QFileInfo>

QString UbiquitousKeyValueStore::defaultFilePath()
{
    return QFileInfo(AppGroup::containerPath()).absolutePath() + QStringLiteral("/Ubiquity/KeyValueStore.json");
}

UbiquitousKeyValueStore &UbiquitousKeyValueStore::defaultStore()
{
    static UbiquitousKeyValueStore *const store = new UbiquitousKeyValueStore(defaultFilePath());
    return *store;
}
