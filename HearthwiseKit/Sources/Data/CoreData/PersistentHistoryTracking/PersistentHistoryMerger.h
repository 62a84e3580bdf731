#pragma once

#include "PersistentHistoryTransaction.h"

#include "Data/CoreData/SqliteError.h"

#include <QList>
#include <QString>

#include <variant>

class KeyValueStore;
class StoreContext;

// One merge of what the other programs wrote since this program's token: fetch their
// transactions, fold the duplicates they inserted (DeduplicationPasses), save, then
// advance the token and reload the widgets. Connections read the committed store, so
// there is nothing to copy into the view context; the lists refresh on the change notice.
struct PersistentHistoryMerger
{
    StoreContext &backgroundContext;
    QString targetIdentifier;
    KeyValueStore &userDefaults;
    QString storeIdentifier;

    // The merged transactions (none when there was nothing to merge), or the error of
    // the fetch or the save, after which the token stays where it was.
    [[nodiscard]] std::variant<QList<PersistentHistoryTransaction>, SqliteError> merge() const;
};
