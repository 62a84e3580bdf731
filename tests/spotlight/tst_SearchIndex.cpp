/*
 * Checks full-text search over a file store at three levels: the delegates that turn stored rows
 * into searchable items, the conversion of typed text into a match expression, and the indexer
 * that follows a live store. The store tests use differently named stores, so rows written by one
 * do not turn up in the hits of another. Indexing runs behind the writes, so a test that expects a
 * change polls hits() for up to five seconds instead of looking once.
 */
#include "../store/StoreFixture.h"

#include "Data/CoreData/ObjectUri.h"
#include "Data/Spotlight/SearchIndex.h"
#include "Data/Spotlight/SpotlightDelegate.h"
#include "Data/Spotlight/SpotlightIndexer.h"

#include <QTemporaryDir>

using namespace StoreFixture;

namespace {

const QStringList noWords;

// Pass the same category objects here and to insert(): category() makes a new id on every call, so
// an equal name does not make two of them the same category.
Recipe soupWith(const QStringList &ingredients, const QList<RecipeCategory> &categories)
{
    Recipe soup = recipe(QStringLiteral("Crème of Pumpkin"));
    soup.summary = QStringLiteral("Velvety and warm");
    soup.ingredientSectionList = {section(ingredients)};
    soup.categoryList = categories;
    return soup;
}

} // namespace

class tst_SearchIndex : public QObject
{
    Q_OBJECT

private:
    // In a full run the data rows of the match expression test open the same file in this folder,
    // so rows after the first meet an index that already exists.
    QTemporaryDir m_directory;

    // The identifiers the indexer's file answers for `text`.
    static QStringList hits(const SpotlightIndexer &indexer, const QString &text)
    {
        // A failed search is logged and comes back as an empty list, the same value as no match,
        // so the warning is what tells the two apart.
        auto found = indexer.searchableItemIdentifiers(text);
        if (const auto *error = std::get_if<SqliteError>(&found)) {
            qWarning() << error->description();
            return {};
        }
        return std::get<QStringList>(found);
    }

private slots:
    void attributesOfRecipesAndCategories()
    {
        auto service = loadedService(AppTarget::app, false, QStringLiteral("Attributes"));
        QVERIFY(service);
        const RecipeCategory soups = category(QStringLiteral("Soups")), quick = category(QStringLiteral("Quick Meals"));
        Recipe filed = soupWith({QStringLiteral("pumpkin")}, {soups, quick});
        Recipe alone = recipe(QStringLiteral("Bread"));
        // Insert order decides the keys used below: in this new store Soups becomes category 1 and
        // Quick Meals 2, the filed soup becomes recipe 1 and the bread 2.
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {soups, quick}, {filed, alone}); }));

        SpotlightDelegate delegate;
        StoreContext *context = service->readContext();
        const QString store = service->persistentContainer()->storeIdentifier();
        // Key 99 has no row and is left out without an error, so three keys give two items.
        // std::get throws if the delegate returned an error instead of a list.
        auto recipes = std::get<QList<SearchableItem>>(
            delegate.searchableItems(context->database(), store, QStringLiteral("RecipeEntity"), {1, 2, 99}));
        QCOMPARE(recipes.size(), 2);
        // The identifier is the object's address, made of store, entity and key. Searches return
        // the same text, which is how a hit can be resolved to its row.
        QCOMPARE(recipes[0].uniqueIdentifier, ObjectUri({store, QStringLiteral("RecipeEntity"), 1}).url().toString());
        QCOMPARE(recipes[0].domainIdentifier, store);
        QCOMPARE(recipes[0].attributeSet.identifier, UuidText::toText(filed.id));
        QCOMPARE(recipes[0].attributeSet.contentType, SearchableItemAttributeSet::ContentType::image);
        // Category names as they are, in the order they were stored.
        QCOMPARE(recipes[0].attributeSet.keywords, (QStringList{"Soups", "Quick Meals"}));
        QCOMPARE(recipes[0].textContent, QStringLiteral("pumpkin"));
        QCOMPARE(recipes[1].attributeSet.keywords, noWords);

        auto categories = std::get<QList<SearchableItem>>(
            delegate.searchableItems(context->database(), store, QStringLiteral("CategoryEntity"), {2}));
        QCOMPARE(categories.size(), 1);
        QCOMPARE(categories[0].attributeSet.displayName, QStringLiteral("Quick Meals"));
        // A category's keyword is its name in lower case, while a recipe's keywords keep the
        // capitals of its category names.
        QCOMPARE(categories[0].attributeSet.keywords, QStringList{"quick meals"});
        QCOMPARE(categories[0].attributeSet.contentType, SearchableItemAttributeSet::ContentType::text);

        // The specialised delegates answer for their own entity only, in their own domain.
        RecipesSpotlightDelegate recipesOnly;
        CategoriesSpotlightDelegate categoriesOnly;
        QVERIFY(std::get<QList<SearchableItem>>(recipesOnly.searchableItems(context->database(), store,
            QStringLiteral("CategoryEntity"), {1})).isEmpty());
        QCOMPARE(std::get<QList<SearchableItem>>(recipesOnly.searchableItems(context->database(), store,
            QStringLiteral("RecipeEntity"), {1}))[0].domainIdentifier, QStringLiteral("dev.tolmerin.Hearthwise.RecipeDetail"));
        QVERIFY(std::get<QList<SearchableItem>>(categoriesOnly.searchableItems(context->database(), store,
            QStringLiteral("RecipeEntity"), {1})).isEmpty());
        // The general delegate answers for recipes and categories, but an image gives an empty
        // list, not an error.
        QVERIFY(std::get<QList<SearchableItem>>(delegate.searchableItems(context->database(), store,
            QStringLiteral("ImageEntity"), {1})).isEmpty());
    }

    void matchExpressionKeepsTextAsData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expression");
        // The text is split at white space, so the double space adds no empty term. Each word is
        // put in double quotes and followed by a star, which makes it match as the start of a
        // word.
        QTest::newRow("words") << "pumpkin  soup" << R"x("pumpkin"* "soup"*)x";
        // Splitting at spaces gives four words, NEAR(a, OR, b) and -c. Inside quotes the brackets,
        // the operator and the minus sign lose their meaning in the query language.
        QTest::newRow("query syntax stays words") << "NEAR(a OR b) -c" << R"x("NEAR(a"* "OR"* "b)"* "-c"*)x";
        // A quote inside a word is doubled before the word is wrapped, so "hi" ends up with three
        // quotes on either side.
        QTest::newRow("quotes doubled") << R"(say "hi")" << R"x("say"* """hi"""*)x";
        QTest::newRow("only space") << " \t" << "";
    }

    void matchExpressionKeepsTextAsData()
    {
        QFETCH(QString, text);
        QFETCH(QString, expression);
        QCOMPARE(SearchIndex::matchExpression(text), expression);
        SearchIndex index;
        QVERIFY(!index.open(m_directory.filePath(QStringLiteral("syntax.sqlite"))));
        // Runs the text against a real index file. Only the kind of answer matters: an empty list
        // passes, while an expression the database rejects would come back as the error
        // alternative.
        QVERIFY(std::holds_alternative<QStringList>(index.search(text)));
    }

    void followsTheStoreAndIsRebuiltByReindex()
    {
        auto service = loadedService(AppTarget::app, false, QStringLiteral("Following"));
        QVERIFY(service);
        PersistentContainer *container = service->persistentContainer();
        const RecipeCategory soups = category(QStringLiteral("Soups"));
        const Recipe soup = soupWith({QStringLiteral("2 cups pumpkin"), QStringLiteral("1 onion")}, {soups});
        // Written before indexing starts, so the first wait below also shows that starting picks
        // up rows already in the store.
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {soups}, {soup}); }));

        SpotlightIndexer &indexer = container->spotlightIndexer();
        QSignalSpy updated(&indexer, &SpotlightIndexer::didUpdateIndex);
        indexer.startSpotlightIndexing();
        // The addresses are looked up by id and dereferenced at once, so this has to come after
        // the insert.
        const QString soupUri = service->objectUri(QStringLiteral("RecipeEntity"), soup.id)->toString();
        const QString soupsUri = service->objectUri(QStringLiteral("CategoryEntity"), soups.id)->toString();
        // Only this check waits. The ones that follow look once, and so rely on the category being
        // indexed by the time the recipe is found.
        QVERIFY(QTest::qWaitFor([&] { return hits(indexer, QStringLiteral("pumpkin")) == QStringList{soupUri}; }, 5000));
        // By name (accents folded, word starts), by an ingredient, by a category name.
        QCOMPARE(hits(indexer, QStringLiteral("creme pump")), QStringList{soupUri});
        QCOMPARE(hits(indexer, QStringLiteral("onion")), QStringList{soupUri});
        // Two hits: the category by its own name and the recipe filed under it. Their order is
        // left open, hence contains() below.
        const QStringList bySoups = hits(indexer, QStringLiteral("soups"));
        QCOMPARE(bySoups.size(), 2);
        QVERIFY(bySoups.contains(soupUri) && bySoups.contains(soupsUri));
        // A hit leads back to the stored recipe.
        QCOMPARE(service->loadRecipe(QUrl(soupUri))->name, soup.name);

        // A rename of the category reaches the recipe's keywords; a deletion leaves the index.
        QVERIFY(write(*service, [](SqliteDatabase &db) {
            // Only the category row is changed. The recipe can therefore reach the two hits for
            // the new name only if the indexer also refreshes recipes linked to a changed
            // category.
            return db.exec(QStringLiteral("UPDATE CategoryEntity SET name = 'Stews'"));
        }));
        QVERIFY(QTest::qWaitFor([&] { return hits(indexer, QStringLiteral("stews")).size() == 2; }, 5000));
        QVERIFY(write(*service, [](SqliteDatabase &db) { return db.exec(QStringLiteral("DELETE FROM RecipeEntity")); }));
        QVERIFY(QTest::qWaitFor([&] { return hits(indexer, QStringLiteral("pumpkin")).isEmpty(); }, 5000));
        QCOMPARE(hits(indexer, QStringLiteral("stews")), QStringList{soupsUri});

        // Written while indexing was stopped: only a re-index brings it in.
        indexer.stopSpotlightIndexing();
        const Recipe bread = recipe(QStringLiteral("Sourdough"));
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {}, {bread}); }));
        // An absence cannot be polled for, so this pause gives an unwanted update time to show up
        // before the check.
        QTest::qWait(200);
        QVERIFY(hits(indexer, QStringLiteral("sourdough")).isEmpty());
        service->reindexSpotlight();
        QVERIFY(QTest::qWaitFor([&] { return hits(indexer, QStringLiteral("sourdough")).size() == 1; }, 5000));
        // Re-indexing also switches the stopped indexer on again.
        QVERIFY(indexer.isIndexing());
        // The rebuild brings back the category, but not the soup deleted earlier, which would have
        // been a second hit.
        QCOMPARE(hits(indexer, QStringLiteral("stews")), QStringList{soupsUri});
    }

    void deletingTheIndexEmptiesIt()
    {
        auto service = loadedService(AppTarget::app, false, QStringLiteral("Emptied"));
        QVERIFY(service);
        QVERIFY(write(*service, [](SqliteDatabase &db) { return insert(db, {}, {recipe(QStringLiteral("Pie"))}); }));
        PersistentContainer *container = service->persistentContainer();
        SpotlightIndexer &indexer = container->spotlightIndexer();
        indexer.startSpotlightIndexing();
        QVERIFY(QTest::qWaitFor([&] { return hits(indexer, QStringLiteral("pie")).size() == 1; }, 5000));
        indexer.stopSpotlightIndexing();
        bool deleted = false;
        // The completion sets a local flag by reference, and the wait below keeps that flag alive
        // and the event loop running until it is called.
        container->deleteSpotlightIndex([&] { deleted = true; });
        QVERIFY(QTest::qWaitFor([&] { return deleted; }, 5000));
        // Checked without another wait: the index has to be empty by the time the completion runs.
        // The recipe itself was never deleted from the store.
        QVERIFY(hits(indexer, QStringLiteral("pie")).isEmpty());
    }
};

// Creates an application object without a GUI, which still provides the event loop that the waits
// depend on.
QTEST_GUILESS_MAIN(tst_SearchIndex)
#include "tst_SearchIndex.moc"
