/*
 * Checks that writes to a store leave history transactions, and that the app reads those of other
 * programs, folds the duplicates they bring and remembers how far it has read. Several programs
 * are played within one process: contextOf opens the same file once per author, and mergeAsApp
 * runs a PersistentHistoryMerger over what the others wrote. The last test instead starts this
 * binary again with --as-program, so that real processes share the file. The usual order is write,
 * merge, then compare the rows left and the stored token. Tokens are kept outside the store file,
 * and the recorder's clock is one setting for the whole process, so a test that moves it has to
 * put it back.
 */
#include "StoreFixture.h"

#include "Data/CoreData/ListProvider.h"
#include "Data/CoreData/PersistentHistoryTracking/DeduplicationPasses.h"
#include "Data/CoreData/PersistentHistoryTracking/HistoryToken.h"
#include "Data/CoreData/PersistentHistoryTracking/PersistentHistoryFetcher.h"
#include "Data/CoreData/PersistentHistoryTracking/PersistentHistoryMerger.h"
#include "Data/CoreData/PersistentHistoryTracking/PersistentHistoryObserver.h"
#include "Data/CoreData/PersistentHistoryTracking/PersistentHistoryRecorder.h"
#include "Data/CoreData/QueryCompiler.h"
#include "Data/CoreData/StoreChangeNotice.h"
#include "Data/CoreData/StoreValues.h"

#include "Settings/KeyValueFileStore.h"
#include "Settings/UserDefaults.h"
#include "Widgets/WidgetCenter.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

using namespace StoreFixture;
using ChangeType = PersistentHistoryTransaction::ChangeType;

namespace {

// The author recorded with a write is the program's target name. The same name ends the key under
// which a program keeps its token.
const QString shareAuthor = QStringLiteral("shareExtension");

// A context writing into the store file at `path` as the program `author`.
std::unique_ptr<StoreContext> contextOf(const QString &path, const QString &author)
{
    // The callback holds a copy of the path, since the context outlives this call.
    auto context = std::make_unique<StoreContext>(author + QStringLiteral("_background_context"), author, path,
        [path] { StoreChangeNotice::touch(path); });
    // open() hands back an error, so a true result means failure and the caller gets null.
    if (context->open())
        return nullptr;
    return context;
}

// A category without a smart type. Passing an id lets a test make two copies of one category;
// otherwise every call makes a new one.
RecipeCategory plain(const QString &name, const QUuid &id = QUuid::createUuid())
{
    return RecipeCategory(id, name, RecipeCategory::defaultCategoryColorHex, RecipeCategory::defaultCategoryImage(),
        false, 0);
}

// Inserts one category at a chosen index, which decides the copy that survives a fold. The
// inserter's variant is reduced to an optional error, the form a write block returns.
std::optional<SqliteError> insertCategory(SqliteDatabase &database, const RecipeCategory &category, qint64 index)
{
    auto inserted = EntityInserter::insertCategory(database, category, index);
    if (auto *error = std::get_if<SqliteError>(&inserted))
        return *error;
    return std::nullopt;
}

// Child process: as the program `target`, with its clock moved by `offsetSeconds`,
// save `recipe` filed in a new category `category` at `index` (either may be "-").
int runAsProgram(const QStringList &arguments)
{
    // The positions match the list built in runProgram, after the program's path and the switch.
    // main calls this only with exactly eight arguments, so index 7 exists.
    const QString path = arguments[2], target = arguments[3];
    const qint64 offset = arguments[4].toLongLong();
    const QString recipeName = arguments[5], categoryName = arguments[6];
    const qint64 index = arguments[7].toLongLong();
    // Set before the store is opened, so that whatever this process records carries the moved
    // time.
    PersistentHistoryRecorder::setClock([offset] { return QDateTime::currentDateTimeUtc().addSecs(offset); });
    PersistentContainer container(QStringLiteral("Hearthwise"), true);
    // Has to come before setup(), which would otherwise open the test configuration's own file and
    // not the one shared with the parent.
    container.setStoreLocation(path);
    // 2 stands for a failed set-up and 3, below, for a failed write; the parent takes anything but
    // 0 as a failure.
    if (container.setup(target, false, false))
        return 2;
    auto context = container.newBackgroundContext();
    // Category and recipe are saved in one write, so other programs see them as one transaction,
    // and an error in either undoes both.
    const auto error = context->write([&](SqliteDatabase &db) -> std::optional<SqliteError> {
        QList<RecipeCategory> categories;
        if (categoryName != QLatin1String("-")) {
            categories << plain(categoryName);
            if (auto error = insertCategory(db, categories.first(), index))
                return error;
        }
        if (recipeName == QLatin1String("-"))
            return std::nullopt;
        // The recipe is filed in the category inserted above. The category list given to insert()
        // stays empty, or the category would be inserted twice.
        Recipe saved = recipe(recipeName);
        saved.categoryList = categories;
        return insert(db, {}, {saved});
    });
    return error ? 3 : 0;
}

// Runs one save in a child process and tells whether it succeeded. The wait blocks without running
// the event loop, so the caller's own program reacts to the save only once it processes events
// again.
bool runProgram(const QString &path, const QString &target, const QString &recipeName, const QString &categoryName,
    qint64 index = 0, qint64 clockOffset = 0)
{
    QProcess child;
    // The clock offset comes third after the switch, before the names, although it is the last
    // parameter here. runAsProgram reads by position, so both lists have to change together.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--as-program"), path, target,
        QString::number(clockOffset), recipeName, categoryName, QString::number(index)});
    // A crashed child has no meaningful exit code, so the exit status is asked first.
    return child.waitForFinished(10000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// The first column of each row as text, in the order the query gives. Numbers come as text too,
// which is why counts are compared with strings such as "2".
QStringList column(SqliteDatabase &database, const QString &sql)
{
    QStringList values;
    SqliteStatement statement = database.prepare(sql);
    // A failed read shows in the comparison that uses it, not as a shorter list.
    if (const auto error = statement.forEachRow([&](const SqliteStatement &row) { values << row.text(0); }))
        return {QStringLiteral("<read failed: ") + error->description() + u'>'};
    return values;
}

} // namespace

class tst_PersistentHistory : public QObject
{
    Q_OBJECT

private:
    // Holds the store and token files, and is removed with the test object.
    QTemporaryDir m_directory;
    // Gives every store a new file name, store1.sqlite, store2.sqlite and so on, so that no test
    // or data row meets the history of another.
    int m_stores = 0;

    // A fresh store file, migrated, and its path.
    QString newStore()
    {
        const QString path = m_directory.filePath(QStringLiteral("store%1.sqlite").arg(++m_stores));
        PersistentContainer container(QStringLiteral("Hearthwise"), true);
        // Moves the store out of the test configuration's own directory; it has no effect unless
        // it comes before setup().
        container.setStoreLocation(path);
        if (container.setup(QStringLiteral("app"), false, false))
            return {};
        return path;
    }

    // Identifies the store a token belongs to. The result is empty when the store has no such
    // entry.
    QString storeIdentifier(const QString &path)
    {
        auto context = contextOf(path, QStringLiteral("app"));
        return column(context->database(), QStringLiteral("SELECT value FROM StoreMetadata WHERE key = 'storeIdentifier'"))
            .value(0);
    }

    // One merge in the role of the app. Each call opens a new context, so the file and `defaults`
    // are all that carries over from one merge to the next. The result holds the transactions
    // merged, or the error that stopped it.
    std::variant<QList<PersistentHistoryTransaction>, SqliteError> mergeAsApp(const QString &path,
        KeyValueStore &defaults)
    {
        auto context = contextOf(path, QStringLiteral("app"));
        PersistentHistoryMerger merger{*context, QStringLiteral("app"), defaults, storeIdentifier(path)};
        return merger.merge();
    }

private slots:
    void recordsEachWriteWithItsChangesAndAuthor()
    {
        const QString path = newStore();
        auto share = contextOf(path, shareAuthor);
        QVERIFY(share);
        Recipe soup = recipe(QStringLiteral("Soup"));
        soup.ingredientSectionList = {section({QStringLiteral("water"), QStringLiteral("salt")})};
        const RecipeCategory soups = plain(QStringLiteral("Soups"));
        soup.categoryList = {soups};
        // Several rows in several tables, but one write, so a single transaction is expected
        // below.
        QVERIFY(!share->write([&](SqliteDatabase &db) { return insert(db, {soups}, {soup}); }));
        // A write that fails leaves no history, and one that changes nothing makes none.
        QVERIFY(share->write([&](SqliteDatabase &db) -> std::optional<SqliteError> {
            insert(db, {plain(QStringLiteral("Lost"))}, {});
            // The error comes after a successful insert, so the category "Lost" and its history
            // must both be rolled back.
            return QueryCompiler::asError(QStringLiteral("refused"));
        }));
        QVERIFY(!share->write([](SqliteDatabase &) { return std::nullopt; }));

        // No author left out and no token: the whole history of the file is read.
        auto fetched = PersistentHistoryFetcher{share->database(), std::nullopt, std::nullopt}.fetch();
        const auto transactions = std::get<QList<PersistentHistoryTransaction>>(fetched);
        // Of the three writes above only the first counts.
        QCOMPARE(transactions.size(), 1);
        QCOMPARE(transactions[0].author, shareAuthor);
        QCOMPARE(transactions[0].contextName, QStringLiteral("shareExtension_background_context"));
        QCOMPARE(DeduplicationPasses::insertedObjects(transactions, QStringLiteral("CategoryEntity")).size(), 1);
        QCOMPARE(DeduplicationPasses::insertedObjects(transactions, QStringLiteral("RecipeEntity")).size(), 1);

        // Deleting the recipe is a change of its own; its children's removal adds nothing.
        QVERIFY(!share->write([](SqliteDatabase &db) { return db.exec(QStringLiteral("DELETE FROM RecipeEntity")); }));
        // The token has only its number set, and that is enough to read what came after the first
        // transaction.
        fetched = PersistentHistoryFetcher{share->database(), std::nullopt, HistoryToken{transactions[0].number, {}, {}}}
                      .fetch();
        const auto deletion = std::get<QList<PersistentHistoryTransaction>>(fetched);
        QCOMPARE(deletion.size(), 1);
        // The recipe had a section, two ingredients and a category, so more rows than one go with
        // it, yet only the recipe is reported.
        QCOMPARE(deletion[0].changes.size(), 1);
        QCOMPARE(deletion[0].changes[0].changeType, ChangeType::delete_);
        QCOMPARE(deletion[0].changes[0].entityName, QStringLiteral("RecipeEntity"));
    }

    void theStoresOwnWritesRecordTheirHistory()
    {
        // Goes through the service and not through a bare context, to show that its own saving and
        // deleting record history under the target's name.
        auto service = loadedService(AppTarget::shareExtension, false);
        QVERIFY(service);
        Recipe soup = recipe(QStringLiteral("Soup"));
        // Saving reports through a callback, which await turns into a value; the deletion below
        // returns its outcome directly.
        auto saved = await<CoreDataService::WriteOutcome>(
            [&](auto done) { service->saveRecipe(soup, false, done); });
        QCOMPARE(saved, std::optional(CoreDataService::WriteOutcome::saved));
        QCOMPARE(service->deleteRecipe(soup), CoreDataService::WriteOutcome::saved);

        auto context = service->persistentContainer()->newBackgroundContext();
        const auto transactions = std::get<QList<PersistentHistoryTransaction>>(
            PersistentHistoryFetcher{context->database(), std::nullopt, std::nullopt}.fetch());
        QCOMPARE(transactions.size(), 2);
        for (const PersistentHistoryTransaction &transaction : transactions)
            QCOMPARE(transaction.author, shareAuthor);
        // The object inserted by the first transaction is looked up in the second, which shows
        // that both name the same recipe and not just the same entity.
        const auto inserted = DeduplicationPasses::insertedObjects({transactions[0]}, QStringLiteral("RecipeEntity"));
        QCOMPARE(inserted.size(), 1);
        QVERIFY(transactions[1].changes.contains(
            PersistentHistoryTransaction::Change{ChangeType::delete_, QStringLiteral("RecipeEntity"), inserted[0]}));
    }

    void fetchLeavesOutTheMergersOwnWritesAndReadsAfterItsToken()
    {
        const QString path = newStore();
        auto app = contextOf(path, QStringLiteral("app"));
        auto share = contextOf(path, shareAuthor);
        QVERIFY(!share->write([](SqliteDatabase &db) { return insert(db, {plain(QStringLiteral("A"))}, {}); }));
        QVERIFY(!app->write([](SqliteDatabase &db) { return insert(db, {plain(QStringLiteral("B"))}, {}); }));
        // The share extension's clock was set back a day before its second write.
        PersistentHistoryRecorder::setClock([] { return QDateTime::currentDateTimeUtc().addDays(-1); });
        QVERIFY(!share->write([](SqliteDatabase &db) { return insert(db, {plain(QStringLiteral("C"))}, {}); }));
        // An empty function brings back the real clock. The setting is static, so without this the
        // later tests would record moved times too.
        PersistentHistoryRecorder::setClock({});

        // Of A, B and C, written in this order by the share extension, the app and the share
        // extension again, B is left out as the reader's own.
        auto all = std::get<QList<PersistentHistoryTransaction>>(
            PersistentHistoryFetcher{app->database(), QStringLiteral("app"), std::nullopt}.fetch());
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].author, shareAuthor);
        // C was written last but carries an earlier time, so a reader going by time would take it
        // for old.
        QVERIFY(all[1].timestamp < all[0].timestamp);
        // The token stands at A, with a time a day later than C's. C is still found because
        // transactions are compared by number.
        auto after = std::get<QList<PersistentHistoryTransaction>>(PersistentHistoryFetcher{app->database(),
            QStringLiteral("app"), HistoryToken{all[0].number, all[0].timestamp, {}}}.fetch());
        QCOMPARE(after.size(), 1);
        QCOMPARE(after[0].number, all[1].number);
    }

    void tokenDecoding_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("written by encoded()") << HistoryToken{42, ReferenceDate::epoch(), QStringLiteral("S")}.encoded()
                                              << true;
        QTest::newRow("not JSON") << QByteArray("bplist00\x01") << false;
        // This row and the next each lack one field, and the two after them spoil only the number,
        // so a wrong result points to a single check.
        QTest::newRow("no timestamp") << QByteArray(R"({"token":1,"storeIdentifier":"S"})") << false;
        QTest::newRow("no store") << QByteArray(R"({"token":1,"nsTimestamp":0})") << false;
        QTest::newRow("negative number") << QByteArray(R"({"token":-1,"nsTimestamp":0,"storeIdentifier":"S"})") << false;
        QTest::newRow("fractional number") << QByteArray(R"({"token":1.5,"nsTimestamp":0,"storeIdentifier":"S"})")
                                           << false;
    }

    void tokenDecoding()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, decodes);
        KeyValueFileStore defaults(m_directory.filePath(QStringLiteral("tokens.json")));
        // The data goes through a key-value store and comes back by lastHistoryToken, so writing,
        // key and decoding are tested together. Each row overwrites the value of the row before.
        QVERIFY(defaults.setValue(HistoryToken::key(QStringLiteral("app")), data));
        const auto token = HistoryToken::lastHistoryToken(defaults, QStringLiteral("app"));
        QCOMPARE(token.has_value(), decodes);
        // A token that does not decode reads as absent and not as an error, so a merge would start
        // from the beginning.
        if (decodes)
            QCOMPARE(*token, (HistoryToken{42, ReferenceDate::epoch(), QStringLiteral("S")}));
        // Each program has a key of its own.
        QVERIFY(!HistoryToken::lastHistoryToken(defaults, shareAuthor));
        QCOMPARE(HistoryToken::key(shareAuthor), QStringLiteral("lastHistoryTransactionToken-shareExtension"));
    }

    void mergeAdvancesTheTokenOnlyOverOthersWrites()
    {
        const QString path = newStore();
        KeyValueFileStore defaults(m_directory.filePath(QStringLiteral("merge-tokens.json")));
        // The counter belongs to the shared widget centre and may already have been raised, so
        // only the difference is compared.
        const quint64 reloads = WidgetCenter::shared().reloadCount();
        // A store without writes of other programs: the merge succeeds, returns nothing, stores no
        // token and does not reload the widgets.
        auto nothing = std::get<QList<PersistentHistoryTransaction>>(mergeAsApp(path, defaults));
        QVERIFY(nothing.isEmpty());
        QVERIFY(!HistoryToken::lastHistoryToken(defaults, QStringLiteral("app")));
        QCOMPARE(WidgetCenter::shared().reloadCount(), reloads);

        auto share = contextOf(path, shareAuthor);
        QVERIFY(!share->write([](SqliteDatabase &db) { return insert(db, {}, {recipe(QStringLiteral("A"))}); }));
        auto merged = std::get<QList<PersistentHistoryTransaction>>(mergeAsApp(path, defaults));
        QCOMPARE(merged.size(), 1);
        // One reload for the merge.
        QCOMPARE(WidgetCenter::shared().reloadCount(), reloads + 1);
        const auto token = HistoryToken::lastHistoryToken(defaults, QStringLiteral("app"));
        QVERIFY(token);
        QCOMPARE(token->token, merged[0].number);
        QCOMPARE(token->storeIdentifier, storeIdentifier(path));
        // The token now stands at the only foreign transaction, so a second merge finds nothing
        // after it.
        QVERIFY(std::get<QList<PersistentHistoryTransaction>>(mergeAsApp(path, defaults)).isEmpty());

        // A token of another (deleted) store counts as none: everything comes again.
        QVERIFY(HistoryToken::setLastHistoryToken(defaults, HistoryToken{1000, {}, QStringLiteral("gone")},
            QStringLiteral("app")));
        // The number 1000 is far beyond this store's history. Were the identifier not compared,
        // nothing would lie after it and the result would be empty; instead the one transaction
        // comes back.
        QCOMPARE(std::get<QList<PersistentHistoryTransaction>>(mergeAsApp(path, defaults)).size(), 1);
    }

    void aFailedSaveKeepsTheToken()
    {
        const QString path = newStore();
        KeyValueFileStore defaults(m_directory.filePath(QStringLiteral("failed.json")));
        auto app = contextOf(path, QStringLiteral("app"));
        auto share = contextOf(path, shareAuthor);
        QVERIFY(!app->write([](SqliteDatabase &db) { return insertCategory(db, plain(QStringLiteral("Soups")), 0); }));
        // A second category of the same name by another author: the merge must delete one of the
        // two, which makes it write.
        QVERIFY(!share->write([](SqliteDatabase &db) { return insertCategory(db, plain(QStringLiteral("Soups")), 1); }));
        // The merge's deletion cannot be committed.
        QVERIFY(!app->database().exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON HistoryTransaction "
                                                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
        // Built on the `app` context and not by mergeAsApp: a TEMP trigger exists only on the
        // connection that created it, so a merge through a new context would not meet the refusal.
        PersistentHistoryMerger merger{*app, QStringLiteral("app"), defaults, storeIdentifier(path)};
        QVERIFY(std::holds_alternative<SqliteError>(merger.merge()));
        // No token may be stored before the deletion is saved. Otherwise the next merge would skip
        // the transaction and the duplicate would stay for good.
        QVERIFY(!HistoryToken::lastHistoryToken(defaults, QStringLiteral("app")));
        // Both copies are still there: the deletion was rolled back together with the history row
        // that could not be written.
        QCOMPARE(column(app->database(), QStringLiteral("SELECT COUNT(*) FROM CategoryEntity")), QStringList{"2"});
        // The next merge gets the same transactions again.
        QVERIFY(!app->database().exec(QStringLiteral("DROP TRIGGER refuse")));
        // The same merger works again once the trigger is gone. It returns the one foreign
        // transaction it had failed on, and this time a single category remains.
        QCOMPARE(std::get<QList<PersistentHistoryTransaction>>(merger.merge()).size(), 1);
        QCOMPARE(column(app->database(), QStringLiteral("SELECT COUNT(*) FROM CategoryEntity")), QStringList{"1"});
    }

    void duplicateRecipesFoldIntoTheLatestModified()
    {
        const QString path = newStore();
        KeyValueFileStore defaults(m_directory.filePath(QStringLiteral("recipes.json")));
        auto app = contextOf(path, QStringLiteral("app"));
        auto share = contextOf(path, shareAuthor);
        const RecipeCategory soups = plain(QStringLiteral("Soups")), quick = plain(QStringLiteral("Quick"));
        Recipe mine = recipe(QStringLiteral("Mine"), 1);
        mine.categoryList = {soups};
        // A copy keeps the id, which makes the two recipes duplicates although their names, dates
        // and categories differ.
        Recipe theirs = mine;
        theirs.name = QStringLiteral("Theirs");
        theirs.modified = date(5);
        theirs.categoryList = {quick};
        // Both categories are stored by the app, so the share extension's write below brings
        // nothing but the recipe.
        QVERIFY(!app->write([&](SqliteDatabase &db) { return insert(db, {soups, quick}, {mine}); }));
        QVERIFY(!share->write([&](SqliteDatabase &db) { return insert(db, {}, {theirs}); }));
        QVERIFY(std::holds_alternative<QList<PersistentHistoryTransaction>>(mergeAsApp(path, defaults)));

        // The later date, 5, wins, although that row was written by the other program.
        QCOMPARE(column(app->database(), QStringLiteral("SELECT name FROM RecipeEntity")), QStringList{"Theirs"});
        // The survivor keeps the categories of both copies: its own "Quick" and "Soups" from the
        // deleted one.
        QCOMPARE(column(app->database(), QStringLiteral("SELECT c.name FROM RecipeCategoryList AS l "
                                                        "JOIN CategoryEntity AS c ON c.pk = l.category ORDER BY c.name")),
            (QStringList{"Quick", "Soups"}));
    }

    void duplicateCategoriesFoldWithinTheirKind_data()
    {
        QTest::addColumn<QString>("existingType");
        QTest::addColumn<qint64>("existingIndex");
        QTest::addColumn<QString>("insertedType");
        QTest::addColumn<qint64>("insertedIndex");
        QTest::addColumn<bool>("sameId");
        QTest::addColumn<QStringList>("survivors"); // "author:index" of what stays, in key order
        QTest::addColumn<int>("filings");           // of the recipe filed in the copy

        // Two sorts of smart category are needed: the custom one folds by its name, the static one
        // by its type.
        const QString custom = RecipeCategory::defaultSmartCategoryType();
        const QString staticType = *RecipeCategory::noCategory().smartType;
        // Both are called "mine", at index 4 for the app's and 1 for the copy. 1 is lower, so the
        // app's older row goes and "other:1" stays.
        QTest::newRow("plain by name, the lower index stays") << "" << qint64(4) << "" << qint64(1) << false
                                                              << QStringList{"other:1"} << 1;
        // With 2 against 2 the index decides nothing, and the row with the lower key, the app's,
        // stays.
        QTest::newRow("plain by name, same index: the older stays") << "" << qint64(2) << "" << qint64(2) << false
                                                                    << QStringList{"mine:2"} << 1;
        // The names are equal but only one has a smart type, so both rows stay.
        QTest::newRow("plain and smart of one name are different") << "" << qint64(0) << custom << qint64(0) << false
                                                                   << QStringList{"mine:0", "other:0"} << 1;
        // 0 is lower than 3, so the app's row stays and the recipe moves over to it.
        QTest::newRow("smart by name") << custom << qint64(0) << custom << qint64(3) << false << QStringList{"mine:0"} << 1;
        // Here the names differ and only the id is shared; 1 is lower than 6, so the copy stays.
        QTest::newRow("one id") << "" << qint64(6) << "" << qint64(1) << true << QStringList{"other:1"} << 1;
        // The recipe was filed in the copy that is deleted, but the count is 0: the filing is not
        // carried over to a static category.
        QTest::newRow("one static type") << staticType << qint64(0) << staticType << qint64(0) << false
                                         << QStringList{"mine:0"} << 0;
    }

    void duplicateCategoriesFoldWithinTheirKind()
    {
        QFETCH(QString, existingType);
        QFETCH(qint64, existingIndex);
        QFETCH(QString, insertedType);
        QFETCH(qint64, insertedIndex);
        QFETCH(bool, sameId);
        QFETCH(QStringList, survivors);
        QFETCH(int, filings);

        const QString path = newStore();
        KeyValueFileStore defaults(m_directory.filePath(QStringLiteral("categories.json")));
        auto app = contextOf(path, QStringLiteral("app"));
        auto share = contextOf(path, shareAuthor);
        // An empty type makes a plain category. A smart one needs a predicate, and the one of the
        // "all" category is borrowed, as this test does not evaluate it.
        auto make = [](const QString &type, const QString &name, const QUuid &id) {
            if (type.isEmpty())
                return plain(name, id);
            return RecipeCategory(id, type, name, 0, RecipeCategory::defaultCategoryImage(), false, 0,
                RecipeCategory::all().smartPredicate.value());
        };
        const RecipeCategory mine = make(existingType, QStringLiteral("mine"), QUuid::createUuid());
        // The copy shares either the id or the name with the first category, never both, so a fold
        // has one reason only.
        const RecipeCategory other = make(insertedType, sameId ? QStringLiteral("other") : QStringLiteral("mine"),
            sameId ? mine.id : QUuid::createUuid());
        Recipe filed = recipe(QStringLiteral("filed in the copy"));
        filed.categoryList = {other};
        // The app writes first into a new store, so its category gets key 1. The labels below
        // depend on this order.
        QVERIFY(!app->write([&](SqliteDatabase &db) { return insertCategory(db, mine, existingIndex); }));
        QVERIFY(!share->write([&](SqliteDatabase &db) -> std::optional<SqliteError> {
            // The category has to be stored before the recipe that is filed in it.
            if (auto error = insertCategory(db, other, insertedIndex))
                return error;
            return insert(db, {}, {filed});
        }));
        // Tell the two apart by who wrote them: the first row is the app's.
        QVERIFY(std::holds_alternative<QList<PersistentHistoryTransaction>>(mergeAsApp(path, defaults)));
        QStringList left;
        // The column name is quoted because INDEX is a keyword in SQL.
        SqliteStatement rows = app->database().prepare(QStringLiteral("SELECT pk, \"index\" FROM CategoryEntity ORDER BY pk"));
        const auto readError = rows.forEachRow([&](const SqliteStatement &row) {
            left << QStringLiteral("%1:%2").arg(row.int64(0) == 1 ? "mine" : "other").arg(row.int64(1));
        });
        // A read that broke off would leave a short list, which could pass for a fold.
        QVERIFY(!readError);
        QCOMPARE(left, survivors);
        // The recipe filed in a deleted copy is filed in the survivor (static
        // categories select their recipes, nobody is filed in them).
        QCOMPARE(column(app->database(), QStringLiteral("SELECT COUNT(*) FROM RecipeCategoryList")),
            QStringList{QString::number(filings)});
    }

    void categoryWithoutIdEndsOnlyItsPasses()
    {
        const QString path = newStore();
        KeyValueFileStore defaults(m_directory.filePath(QStringLiteral("noid.json")));
        auto share = contextOf(path, shareAuthor);
        const QString staticType = *RecipeCategory::noCategory().smartType;
        QVERIFY(!share->write([&](SqliteDatabase &db) -> std::optional<SqliteError> {
            // Written as plain SQL because a RecipeCategory always carries an id. The row comes
            // first, so the passes meet it before the duplicates.
            if (auto error = db.exec(QStringLiteral("INSERT INTO CategoryEntity(name) VALUES ('No id')")))
                return error;
            // Two rounds give two plain categories named "Twice" and two static ones, at index 0
            // and 1: a duplicate for the passes that stop and one for the pass that does not.
            for (int i = 0; i < 2; ++i) {
                if (auto error = insertCategory(db, plain(QStringLiteral("Twice")), i))
                    return error;
                if (auto error = insertCategory(db, RecipeCategory::noCategory(), i))
                    return error;
            }
            return std::nullopt;
        }));
        const auto merged = mergeAsApp(path, defaults);
        // A category without an id does not make the merge fail: it still returns its
        // transactions.
        QVERIFY(std::holds_alternative<QList<PersistentHistoryTransaction>>(merged));
        auto app = contextOf(path, QStringLiteral("app"));
        // Passes 2 and 3 stopped at the category without id; the static pass still ran.
        QCOMPARE(column(app->database(), QStringLiteral("SELECT name FROM CategoryEntity WHERE smartType IS NULL ORDER BY pk")),
            (QStringList{"No id", "Twice", "Twice"}));
        QCOMPARE(column(app->database(), QStringLiteral("SELECT COUNT(*) FROM CategoryEntity WHERE smartType = '%1'").arg(staticType)),
            QStringList{"1"});
        // The merge counts as done and its token is stored, although two of its passes ended
        // early.
        QVERIFY(HistoryToken::lastHistoryToken(defaults, QStringLiteral("app")));
    }

    void theAppMergesWhatOtherProgramsSave()
    {
        // Uses the real service with its observer, so nothing in this test calls the merger
        // itself.
        auto service = loadedService(AppTarget::app, false);
        QVERIFY(service);
        PersistentHistoryObserver *observer = service->persistentContainer()->persistentHistoryObserver();
        QVERIFY(observer);
        // Connected before the child writes, so the first merge cannot be missed.
        QSignalSpy merged(observer, &PersistentHistoryObserver::didMerge);
        const QString path = service->persistentContainer()->storeLocation();
        // The lists hold a bare pointer to the service. They are declared after it and so are
        // destroyed before it.
        ListProvider<Recipe> recipes(service.get(), FetchRequest{});
        ListProvider<RecipeCategory> categories(service.get(), FetchRequest{});

        // The share extension saves a recipe filed in a new category while the app runs.
        QVERIFY(runProgram(path, shareAuthor, QStringLiteral("Shared soup"), QStringLiteral("Soups")));
        // The wait runs the event loop, which blocked while the child ran, so the lists can now
        // take in what it saved.
        QVERIFY(QTest::qWaitFor([&] { return recipes.list().size() == 1 && categories.list().size() == 1; }, 5000));
        QCOMPARE(recipes.list()[0].name, QStringLiteral("Shared soup"));
        QCOMPARE(recipes.list()[0].categoryList.size(), 1);
        // Waited for separately, since the lists may show the new rows before the merge has ended.
        QVERIFY(QTest::qWaitFor([&] { return !merged.isEmpty(); }, 5000));
        // Both copies have the same name, so only the id tells which of them survives the next
        // merge.
        const QUuid sharedCopy = categories.list()[0].id;

        // The widget extension makes the same category at a lower index, its clock set back a day.
        QVERIFY(runProgram(path, QStringLiteral("widgetExtension"), QStringLiteral("-"), QStringLiteral("Soups"), -1,
            -86400));
        // A list of one category is no proof, as it has one before the second save is noticed too;
        // the id has to change. The new copy wins with index -1 against 0.
        QVERIFY(QTest::qWaitFor([&] {
            return categories.list().size() == 1 && categories.list()[0].id != sharedCopy;
        }, 5000));
        // The survivor carries the recipe filed in the deleted copy.
        QVERIFY(QTest::qWaitFor([&] {
            // The sizes are checked before any element is read, because the lists change while
            // this is polled and may be empty for a moment.
            return recipes.list().size() == 1 && !recipes.list()[0].categoryList.isEmpty()
                && recipes.list()[0].categoryList[0].id == categories.list()[0].id;
        }, 5000));
        // The service keeps its token in the shared defaults, unlike the tests above, which pass a
        // file of their own.
        const auto token = HistoryToken::lastHistoryToken(UserDefaults::shared(), QStringLiteral("app"));
        QVERIFY(token);
        // The token stands at the widget extension's write, the last one of another program.
        QCOMPARE(QString::number(token->token), column(service->readContext()->database(),
            QStringLiteral("SELECT MAX(number) FROM HistoryTransaction WHERE author = 'widgetExtension'")).value(0));
    }
};

// Serves both the test run and the child processes started by runProgram.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // Eight arguments: the program, the switch and six values. With any other number the arguments
    // go to Qt Test.
    if (arguments.size() == 8 && arguments[1] == QLatin1String("--as-program"))
        return runAsProgram(arguments);
    tst_PersistentHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PersistentHistory.moc"
