#pragma once

#include "Lists/RecipeRowViewModel.h"

#include "Model/FetchRequest.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <optional>

class CoreDataService;
class SqliteDatabase;

// The rows of one recipe query, kept current. The first list is read when the store is
// loaded; after that a change of the store costs what changed, not the whole list: the
// store's history names the recipes that a commit touched (by this or another program),
// and only those are read again. A query with a limit, a change of categories under a
// query with rules, or a burst of many changes reads the whole list again instead.
// Reads run on the main thread's read context, as the lists' providers always have.
class RecipeRowProvider : public QObject
{
    Q_OBJECT

public:
    RecipeRowProvider(CoreDataService *service, FetchRequest request, QObject *parent = nullptr);

    bool hasList() const { return m_hasList; }
    // Every row, in the query's order, after listReplaced(); rowsChanged() patches it
    // (new rows at the end). Shared, not copied.
    const QList<RecipeRowViewModel> &list() const { return m_list; }

    // Above this many touched recipes a change reads the whole list again.
    static constexpr int incrementalLimit = 256;

signals:
    // A whole new list (the first one, or after a change that was read whole).
    void listReplaced(const QList<RecipeRowViewModel> &rows);
    // The rows of these recipes are new or replaced (`changed`) or gone (`removed`).
    void rowsChanged(const QList<RecipeRowViewModel> &changed, const QList<QUuid> &removed);

private:
    void storeLoaded();
    void storeChanged();
    void readAll(SqliteDatabase &database);
    void readChanges(SqliteDatabase &database);
    // The rows of the query among `keys` (all of them when absent), and their stored keys
    // at the same positions.
    [[nodiscard]] bool readRows(SqliteDatabase &database, const std::optional<QList<qint64>> &keys,
        QList<RecipeRowViewModel> &rows, QList<qint64> &rowKeys);
    void remove(const QSet<qint64> &keys);
    void setRows(QList<RecipeRowViewModel> rows, QList<qint64> keys);
    [[nodiscard]] std::optional<qint64> lastTransaction(SqliteDatabase &database);

    QPointer<CoreDataService> m_service;
    FetchRequest m_request;
    bool m_hasList = false;
    qint64 m_lastTransaction = 0;
    // The rows in the query's order (after a whole read), handed out as they are: a first
    // list of thousands of rows is built once and never copied on its way to the screen.
    QList<RecipeRowViewModel> m_list;
    QList<qint64> m_keys;                 // the stored records' keys of m_list's rows
    QHash<qint64, qsizetype> m_positions; // a stored record's key -> its row
};
