/*
 * Narrows a list of inserted keys with the optional filter, then folds each candidate into the
 * first object that shares its key. The fetch callback decides both the group and the survivor;
 * the code here walks that list, offers each duplicate to the delete callback and then removes its
 * row. Errors travel up as values until the pass logs the first one and stops.
 */
#include "ManagedObjectDeduplicater.h"

#include "Data/CoreData/ObjectUri.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/StoreLog.h"

std::variant<ManagedObjectDeduplicater::Keys, SqliteError> ManagedObjectDeduplicater::candidates(
    const Keys &inserted) const
{
    if (!filter)
        return inserted;
    Keys kept;
    for (qint64 key : inserted) {
        auto passes = filter(key);
        if (const auto *error = std::get_if<SqliteError>(&passes))
            return *error;
        if (std::get<bool>(passes))
            kept.append(key);
    }
    return kept;
}

void ManagedObjectDeduplicater::deduplicateAndWait(const Keys &entities) const
{
    for (qint64 entity : entities) {
        if (auto error = deduplicate(entity)) {
            StoreLog::error(QStringLiteral("Failed to deduplicate ") + *error);
            return;
        }
    }
}

std::optional<QString> ManagedObjectDeduplicater::deduplicate(qint64 entity) const
{
    auto found = fetchRequest(entity);
    if (const auto *error = std::get_if<SqliteError>(&found))
        return error->description();
    const auto &keys = std::get<std::optional<Keys>>(found);
    if (!keys) {
        return QStringLiteral("###deduplicate(entity:): Failed to retrieve a valid entity with ID: ")
            + ObjectUri{storeIdentifier, entityName, entity}.url().toString();
    }
    // A candidate that is gone (empty list) or already unique (one key) needs no work. For the
    // keys 7, 9, 12 the survivor is 7, and the loop below deletes 9 and then 12.
    if (keys->size() < 2)
        return std::nullopt;
    const qint64 survivor = keys->first();
    SqliteStatement remove = taskContext.prepare(QStringLiteral("DELETE FROM %1 WHERE pk = ?").arg(entityName));
    for (qsizetype i = 1; i < keys->size(); ++i) {
        if (onDelete) {
            if (auto error = onDelete(keys->at(i), survivor))
                return error->description();
        }
        remove.reset();
        remove.bind(1, keys->at(i));
        if (auto error = remove.run())
            return error->description();
    }
    return std::nullopt;
}
