#pragma once

#include "ManagedObjectDeduplicater.h"
#include "PersistentHistoryTransaction.h"

#include <QList>

// The four passes a merge runs, in order, over what the other programs inserted:
// recipes with one id (the latest `modified` survives and keeps every category of the
// copies), categories with one id, categories with one name, and static categories of
// one smart type (the lowest `index`, then the oldest, survives). Categories are only
// duplicates within their kind: plain with plain, a user's smart category with a
// user's smart category, a static one with the same static type.
namespace DeduplicationPasses {

QList<ManagedObjectDeduplicater> all(SqliteDatabase &database, const QString &storeIdentifier);

// The objects of `entityName` that the transactions inserted, in transaction order and
// within one in change order, each once.
QList<qint64> insertedObjects(const QList<PersistentHistoryTransaction> &transactions, const QString &entityName);

// Runs every pass over the transactions' inserts; a pass's error is logged and ends
// that pass only.
void run(SqliteDatabase &database, const QString &storeIdentifier,
    const QList<PersistentHistoryTransaction> &transactions);

} // namespace DeduplicationPasses
