#pragma once

#include "AppTarget.h"
#include "CategoryDelta.h"
#include "CloudMirror.h"
#include "PersistentContainer.h"
#include "RecipeLoadStrategy.h"
#include "RecipeWriter.h"
#include "SqliteError.h"
#include "StoreContext.h"

#include "Events/Event.h"
#include "Model/FetchRequest.h"
#include "Model/Recipe.h"
#include "Model/RecipeCategory.h"
#include "Model/Sort.h"
#include "Settings/UserDefault.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QUuid>

#include <QMutex>
#include <QSet>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QTimer;
class SqliteDatabase;
class StoreChangeNotice;
class WorkQueue;

// The store's one service object in every program. It owns the container and a serial
// work queue. Reads never fail towards their callers: errors are logged and become 0,
// absence or an empty list. Asynchronous reads run on the queue, on a connection of
// their own, and complete on the main thread; synchronous reads called on the main
// thread read through the main thread's context directly, so the main thread never
// waits for the queue and the two can never wait for each other.
class CoreDataService : public QObject
{
    Q_OBJECT

public:
    // The events of the store, one per process.
    struct Events
    {
        // Posted each time a container has been loaded and the read context set.
        static const Event<void> &persistentContainerDidChange();
    };

    enum class CloudSyncState { noNetwork, accountNotAvailable, error, notSyncing, notStarted, inProgress, succeeded, unknown };
    Q_ENUM(CloudSyncState)

    // Whether the store is loaded, kept so that a screen that starts late can read it.
    // A store that failed to load stays failed: no read context, no writes.
    enum class LoadState { notLoaded, loading, loaded, failed };
    Q_ENUM(LoadState)

    // Created on the main thread; opens nothing until the store is set up.
    explicit CoreDataService(AppTarget target, QObject *parent = nullptr);
    ~CoreDataService() override;

    AppTarget target() const { return m_target; }
    [[nodiscard]] std::optional<bool> withCloud() const { return m_withCloud; }
    CloudSyncState cloudSyncState() const { return m_cloudSyncState; }
    // "CoreData.isFirstLoad" in the app group's shared defaults; read and cleared by the set-up.
    UserDefault<bool> &isFirstLoad() { return m_isFirstLoad; }
    PersistentContainer *persistentContainer() const { return m_container.get(); }
    // The main thread's read context; absent until the store is loaded.
    StoreContext *readContext() const;
    WorkQueue &queue() { return *m_queue; }

    LoadState loadState() const;

    // Builds a container for this program (or `targetIdentifier`), loads it on the queue,
    // then, on the main thread, makes it current and emits persistentContainerDidChange()
    // (and the event). A store that fails to load leaves the service without a container,
    // in the failed state, and emits persistentContainerDidFail() instead. After the load
    // the main app repairs its categories and moves a legacy store; with mirroring it
    // follows the mirror's sync states in cloudSyncState(). Each call re-creates the
    // container.
    void setupNewPersistentContainer(bool withCloud, bool inMemory,
        const std::optional<QString> &targetIdentifier = std::nullopt,
        std::optional<bool> observePersistentHistoryTransactions = std::nullopt);
    // Starts the page-by-page check of the store file that a set-up for this program (or
    // `targetIdentifier`) will open, on the queue, at once: it then runs while the rest of
    // the program starts, and the set-up that follows takes its outcome instead of
    // checking again. The store still counts as loaded only after a passed check.
    // Nothing is checked ahead for a file that does not exist yet.
    void checkStoreAhead(const std::optional<QString> &targetIdentifier = std::nullopt);

    // The cloud mirror of the main app; LocalOnlyCloudMirror unless set before the set-up.
    void setCloudMirror(std::shared_ptr<CloudMirror> mirror);
    CloudMirror &cloudMirror();
    // How long a settled sync summary must hold before cloudSyncState() shows it.
    void setSyncSummaryDelay(std::chrono::milliseconds delay);
    // The summary of the mirror's set-up, import and export states; "in progress" shows
    // at once, the others only after the delay.
    struct SyncSummary
    {
        CloudSyncState state;
        bool immediately;
    };
    static SyncSummary summaryFor(const QList<SyncStateMonitor::SyncState> &states);

    qint64 numberOfAllRecipes();
    // The first stored recipe (in storing order) whose source address is `url`, read on
    // the main thread's context; absent when none is, or the store is not loaded.
    [[nodiscard]] std::optional<QUuid> recipeIdWithSourceUrl(const QUrl &url);
    [[nodiscard]] std::optional<Recipe> loadRecipe(const QUrl &objectUri);
    std::optional<RecipeCategory> loadCategory(const QUrl &objectUri);
    [[nodiscard]] std::optional<Recipe> loadRecipe(const Recipe &recipe, RecipeLoadStrategy strategy);
    // The same read on the work queue, delivered on the main thread: for screens that
    // must not wait for a recipe's pictures. Absent when no recipe has that id.
    void loadRecipe(const QUuid &id, RecipeLoadStrategy strategy,
        std::function<void(const std::optional<Recipe> &)> completion);
    [[nodiscard]] std::optional<QByteArray> loadThumbnail(const Recipe &recipe);
    void loadRecipeList(const RecipeCategory &category, const Sort &sort, qint64 limit, RecipeLoadStrategy strategy,
        std::function<void(const QList<Recipe> &)> completion);
    void loadAllCategoryList(std::function<void(const QList<RecipeCategory> &)> completion);
    void loadCategory(const QUuid &id, std::function<void(const std::optional<RecipeCategory> &)> completion);
    // Work on what loadCategoryRecipes() read, run on the queue: the category (absent when
    // there is none with the id or the store is not loaded) and its recipes. It answers
    // what to run next on the main thread.
    using CategoryRecipesWork =
        std::function<std::function<void()>(const std::optional<RecipeCategory> &, const QList<Recipe> &)>;
    // The category with this id and its first `limit` recipes, in the order `sortOf` picks
    // for it, read in one job on the queue: nothing waits for the main thread between the
    // two reads, so a program still building its screen gets them meanwhile, and `work`
    // (decoding their pictures, say) runs there too. Asked while the store is loading, it
    // runs once the load is done, which for every program but the app is one queued job.
    void loadCategoryRecipes(const QUuid &id, std::function<Sort(const RecipeCategory &)> sortOf, qint64 limit,
        RecipeLoadStrategy strategy, CategoryRecipesWork work);

    // The object URI of the stored recipe or category with this id (the first, when
    // several share it); absent when there is none or the store is not loaded.
    [[nodiscard]] std::optional<QUrl> objectUri(const QString &entityName, const QUuid &id);

    // A query of records for list providers: read on the queue, delivered on the main
    // thread; the error when the store could not run it.
    void fetchRecipes(const FetchRequest &request, RecipeLoadStrategy strategy,
        std::function<void(const std::variant<QList<Recipe>, SqliteError> &)> completion);
    void fetchCategories(const FetchRequest &request,
        std::function<void(const std::variant<QList<RecipeCategory>, SqliteError> &)> completion);
    // The number of records the query selects, counted by the store without reading them.
    void countRecords(const FetchRequest &request,
        std::function<void(const std::variant<qint64, SqliteError> &)> completion);

    // The first stored object of `entityName` with this `id`: its primary key.
    [[nodiscard]] static std::variant<std::optional<qint64>, SqliteError> fetchFirst(const QUuid &id, const QString &entityName,
        SqliteDatabase &database);

    // What a write did. Failures are logged as well; callers that act on the result
    // (the editor's Done, the share extension) read it, others may ignore it.
    enum class WriteOutcome { saved, unchanged, failed };
    Q_ENUM(WriteOutcome)
    // Receives a write's outcome on this service's thread.
    using WriteCompletion = std::function<void(WriteOutcome)>;

    // Recipe writes. The asynchronous ones return at once; their work runs in order on
    // the write queue, each in one transaction of a context of its own. `updateOnly`
    // (the lists' row actions) never inserts a recipe that was deleted meanwhile.
    void saveRecipe(const Recipe &recipe, bool withImages, WriteCompletion completion = {},
        RecipeWriter::Mode mode = RecipeWriter::Mode::insertOrUpdate);
    // The editor's Done: its category changes and the recipe with its pictures, in one
    // transaction, so that neither is stored without the other.
    void saveRecipe(const Recipe &recipe, const CategoryDelta &categories, WriteCompletion completion);
    void updateRecipeOpenCount(const Recipe &recipe, WriteCompletion completion = {});
    void updateRecipeFavoriteState(const Recipe &recipe, WriteCompletion completion = {});
    // Files the stored recipe with this id in exactly `categories`, changing nothing
    // else of it; a recipe deleted meanwhile stays deleted.
    void updateRecipeCategoryList(const QUuid &recipeId, const QList<RecipeCategory> &categories,
        WriteCompletion completion = {});
    // An absent slug clears the stored one.
    void updateShareSlug(const std::optional<QString> &slug, const QUuid &recipeId, WriteCompletion completion = {});
    // Returns once the deletion has been saved or has failed.
    [[nodiscard]] WriteOutcome deleteRecipe(const Recipe &recipe);

    // Category writes; both return once saved or failed. The list is the whole ordered
    // category list. A stored category missing from it is deleted only when it is in
    // `readList`, the list this caller last received (see CategoryWriter): what other
    // readers of this service were handed never counts, so one caller's stale list
    // cannot delete a category that only another screen has seen. Without a read list
    // the write adds, moves and updates, and deletes nothing. Static categories are
    // never deleted.
    [[nodiscard]] WriteOutcome replaceCategoryList(const QList<RecipeCategory> &categories);
    [[nodiscard]] WriteOutcome replaceCategoryList(const QList<RecipeCategory> &categories,
        const QList<RecipeCategory> &readList);
    [[nodiscard]] WriteOutcome replaceCategory(const RecipeCategory &category, qint64 newIndex);

    // Maintenance of the profile screen. Rebuilds the search index in the background:
    // stop, empty, start again (which indexes the whole store).
    void reindexSpotlight();
    // Destroys the store file (with its journal), then ends the process: status 0, or 1
    // when a file could not be removed (the error is logged). Without a store file it
    // only logs "nothing to delete!". The next start builds an empty store.
    void deleteSql();

    // The one place where every write of the store commits: runs `change` in one
    // immediate transaction of `context`, commits only when it altered rows (running
    // the before-commit handler first, inside the transaction), then reloads the widget
    // timelines when asked. True when it committed.
    using StoreChange = StoreContext::Change;
    [[nodiscard]] std::variant<bool, SqliteError> save(StoreContext &context, const StoreChange &change, bool reloadWidgets);
    // Runs inside every committing write's transaction, just before the commit; its
    // error rolls the write back. For records that must commit with the change.
    void setBeforeCommitHandler(StoreChange handler);

signals:
    // This service's container was loaded (also posted as Events::persistentContainerDidChange).
    void persistentContainerDidChange();
    void persistentContainerDidFail();
    // After a commit by any connection of any program, on the main thread.
    void storeDidChange();
    void cloudSyncStateChanged();
    void withCloudChanged();
    void loadStateChanged();

private:
    struct QueueState;
    struct SetupArguments;

    // On the queue.
    void runSetup(const SetupArguments &arguments, bool testing);
    void tearDownPersistentContainer();
    void publishReadContext(std::shared_ptr<PersistentContainer> container, bool monitorSync);
    void updateCategories(const std::shared_ptr<PersistentContainer> &container);
    // On this service's thread.
    void setLoadState(LoadState state);
    void setCloudSyncState(CloudSyncState state);
    void monitorCloudSync();
    void syncStatesChanged();
    void repairAfterFirstSync();
    void startSyncRepair();

    // Starts removing every donated interaction; the outcome is only logged.
    void removeAllDonations();
    // Starts the search index of a newly loaded store where this program indexes.
    void startSpotlightIndexingIfDue();

    void adoptContainer(std::shared_ptr<PersistentContainer> container);
    void checkForStoreChange();
    // Runs `read` on a connection of the calling thread's side: the read context on the
    // main thread, the queue's own connection elsewhere. False when the store is not loaded.
    bool readNow(const std::function<void(SqliteDatabase &)> &read);
    // Runs `read` on the queue's connection and hands its result to `deliver` on the
    // main thread; nothing runs when the store is not loaded (`deliver` gets `fallback`).
    template <typename Result>
    void readLater(std::function<Result(SqliteDatabase &)> read, Result fallback, std::function<void(const Result &)> deliver);

    // The reads behind loadCategory() and loadRecipeList(), on the calling thread's connection.
    [[nodiscard]] std::optional<RecipeCategory> readCategory(SqliteDatabase &database, const QUuid &id);
    [[nodiscard]] static QList<Recipe> readRecipeList(SqliteDatabase &database, const RecipeCategory &category,
        const Sort &sort, qint64 limit, RecipeLoadStrategy strategy);
    [[nodiscard]] static std::variant<QList<Recipe>, SqliteError> readRecipes(SqliteDatabase &database,
        const FetchRequest &request, RecipeLoadStrategy strategy);

    QList<RecipeCategory> countedStaticCategories(SqliteDatabase &database, const QList<RecipeCategory> &categories,
        const QString &errorMessage);
    [[nodiscard]] std::optional<Recipe> readRecipeByKey(SqliteDatabase &database, qint64 key, RecipeLoadStrategy strategy,
        const QString &errorMessage);
    [[nodiscard]] std::optional<RecipeCategory> readCategoryByKey(SqliteDatabase &database, qint64 key, const QString &errorMessage);
    std::optional<qint64> keyOfUri(const QUrl &objectUri, const QString &entityName);

    // The current container, from any thread.
    std::shared_ptr<PersistentContainer> currentContainer() const;
    // Runs `change` in a new background context through save(); logs `errorMessage`
    // with the error when it fails (or when the store is not loaded).
    [[nodiscard]] WriteOutcome performWrite(const std::shared_ptr<PersistentContainer> &container, const QString &errorMessage,
        const StoreChange &change);
    // performWrite() on the write queue; the outcome goes to `completion` on this thread.
    void performWriteLater(const QString &errorMessage, StoreChange change, WriteCompletion completion);
    // Updates the stored recipe with this id through `update`; nothing when it is gone.
    void updateRecipe(const QUuid &id, const QString &errorMessage,
        std::function<std::optional<SqliteError>(SqliteDatabase &, qint64)> update, WriteCompletion completion);
    [[nodiscard]] WriteOutcome writeCategoryList(const QList<RecipeCategory> &categories,
        std::function<bool(const QUuid &)> mayDelete);

    AppTarget m_target;
    std::optional<bool> m_withCloud;
    CloudSyncState m_cloudSyncState = CloudSyncState::notStarted;
    UserDefault<bool> m_isFirstLoad;
    std::shared_ptr<PersistentContainer> m_container;
    std::unique_ptr<StoreChangeNotice> m_changeNotice;
    qint64 m_dataVersion = -1;
    std::shared_ptr<QueueState> m_queueState;
    LoadState m_loadState = LoadState::notLoaded;
    std::shared_ptr<CloudMirror> m_cloudMirror;
    QTimer *m_summaryTimer = nullptr;
    CloudSyncState m_pendingSummary = CloudSyncState::notStarted;
    std::chrono::milliseconds m_syncSummaryDelay{10000};
    QList<QMetaObject::Connection> m_cancellables; // the sync subscriptions of the current container
    bool m_syncRepairStarted = false;
    int m_migrationRounds = 0; // on the queue
    mutable QMutex m_writeMutex; // guards the members below, read by the write queue
    std::shared_ptr<PersistentContainer> m_writeContainer;
    StoreChange m_beforeCommit;
    std::unique_ptr<WorkQueue> m_writeQueue;
    std::unique_ptr<WorkQueue> m_queue; // last: stopped first, before what its work uses
};
