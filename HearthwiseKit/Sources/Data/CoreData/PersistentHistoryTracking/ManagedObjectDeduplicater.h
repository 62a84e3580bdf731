#pragma once

#include "Data/CoreData/SqliteError.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class SqliteDatabase;

// One de-duplication pass over the objects of one entity that a merge found inserted:
// for each candidate, every stored object with the same key; the first of them (the
// order of `fetchRequest` names the survivor) stays, the others are deleted after
// `onDelete` moved what hangs on them over to the survivor.
struct ManagedObjectDeduplicater
{
    using Keys = QList<qint64>;
    // Whether the candidate takes part; the candidate's row may be gone.
    using Filter = std::function<std::variant<bool, SqliteError>(qint64 key)>;
    // Every stored object sharing the candidate's key, the survivor first; no value when
    // the candidate has no key; an empty list when the candidate is gone.
    using FetchRequest = std::function<std::variant<std::optional<Keys>, SqliteError>(qint64 key)>;
    using OnDelete = std::function<std::optional<SqliteError>(qint64 duplicate, qint64 survivor)>;

    SqliteDatabase &taskContext;
    QString entityName;
    QString storeIdentifier; // names objects in error texts
    Filter filter;           // none: every candidate
    FetchRequest fetchRequest;
    OnDelete onDelete;       // none: duplicates are only deleted

    // The candidates that pass the filter, in order; the filter's error stops the pass.
    [[nodiscard]] std::variant<Keys, SqliteError> candidates(const Keys &inserted) const;
    // Each candidate in order; the first error ends the pass and is logged.
    void deduplicateAndWait(const Keys &entities) const;
    // The error's text, when the candidate could not be de-duplicated.
    [[nodiscard]] std::optional<QString> deduplicate(qint64 entity) const;
};
