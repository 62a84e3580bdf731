/*
 * Tests the reading side of CoreDataService against real stores: single recipes, sorted and
 * limited lists, categories with counts, thumbnails, object URIs and the threads on which reads
 * run. The usual path is to get a service from loadedService(), put rows in through write() with
 * insert() or raw SQL, read them back through the service, then compare with the values built
 * beforehand. Raw SQL produces states that insert() is not asked for, such as NULL columns,
 * flipped indexes or rows without a picture. Asynchronous reads go through await(), or through a
 * captured variable that the test polls while the event loop runs. Where a callback captures
 * locals by reference, the test has to wait for it before returning.
 */
#include "StoreFixture.h"

#include "Data/CoreData/StoreValues.h"
#include "Data/CoreData/WorkQueue.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

using namespace StoreFixture;

// QTest::addColumn and QFETCH carry values through Qt's metatype system, so the enum has to be
// known there before queuesRunAtTheirPriority_data can use it as a column.
Q_DECLARE_METATYPE(WorkQueue::Priority)

class tst_StoreReads : public QObject
{
    Q_OBJECT

private:
    // One recipe with everything, filed in two categories whose list order is the
    // reverse of the order they are linked in.
    struct Full
    {
        RecipeCategory first = category(QStringLiteral("First"));
        RecipeCategory second = category(QStringLiteral("Second"));
        // The StoreFixture:: prefix is required: from its own declaration on, the member recipe
        // hides the fixture function of that name inside this struct.
        Recipe recipe = StoreFixture::recipe(QStringLiteral("Crème brûlée"), 3);
    };

    // Gives nearly every optional field a value, so that a column dropped or swapped by a read
    // shows up as a mismatch. The two times are kept distinct because loadsWithEachStrategy checks
    // their sum.
    static Full full()
    {
        Full f;
        f.recipe.url = QUrl(QStringLiteral("https://example.org/recipes/cr%C3%A8me?x=1"));
        f.recipe.summary = QStringLiteral("Silky");
        f.recipe.yield = QStringLiteral("4 servings");
        f.recipe.shareSlug = QStringLiteral("abc123");
        f.recipe.preparationTime = 600;
        f.recipe.cookingTime = 1800;
        f.recipe.isFavorite = true;
        f.recipe.openCount = 7;
        f.recipe.opened = date(5);
        f.recipe.thumbnailData = QByteArray("thumbnail-bytes");
        // One untitled section and one titled one, so both forms of the title are read back. The
        // two ingredients in the first section also make the order inside a section visible.
        f.recipe.ingredientSectionList = {section({QStringLiteral("Cream"), QStringLiteral("Sugar")}),
            section({QStringLiteral("Brown sugar")}, QStringLiteral("Topping"))};
        // A heading, a step with a picture and a step without: the picture on the middle entry is
        // what tells full from fullWithImages.
        f.recipe.instructions = {Recipe::Instruction(true, std::nullopt, QStringLiteral("Custard")),
            Recipe::Instruction(false, QByteArray("step-picture"), QStringLiteral("Heat the cream")),
            Recipe::Instruction(false, std::nullopt, QStringLiteral("Bake"))};
        f.recipe.categoryList = {f.second, f.first};
        return f;
    }

private slots:
    // Background work (the search index) takes only what the rest leaves: its queue's
    // thread runs at the lowest priority, and a normal queue at the program's own.
    void queuesRunAtTheirPriority_data()
    {
        QTest::addColumn<WorkQueue::Priority>("priority");
        QTest::addColumn<int>("nice");
        // A who of 0 means the caller, so the expected value is whatever nice level the tests were
        // started with, not a fixed 0. Run under nice 5, this row expects 5.
        QTest::newRow("normal") << WorkQueue::Priority::normal << getpriority(PRIO_PROCESS, 0);
        // 19 is the weakest nice level Linux has.
        QTest::newRow("background") << WorkQueue::Priority::background << 19;
    }

    void queuesRunAtTheirPriority()
    {
        QFETCH(WorkQueue::Priority, priority);
        QFETCH(int, nice);
        WorkQueue queue(QStringLiteral("tst.queue"), priority);
        // Nice levels run from -20 to 19, so -100 can't match either row before the job has stored
        // its reading.
        std::atomic<int> seen{-100};
        // Linux keeps a nice level for each thread. The job therefore asks from inside the queue
        // and with its own thread id; the process id would give the main thread's level and hide a
        // wrong priority.
        queue.async([&] { seen = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); });
        QTRY_COMPARE_WITH_TIMEOUT(seen.load(), nice, 20000);
    }

    void loadsWithEachStrategy_data()
    {
        QTest::addColumn<RecipeLoadStrategy>("strategy");
        QTest::newRow("full") << RecipeLoadStrategy::full;
        QTest::newRow("fullWithImages") << RecipeLoadStrategy::fullWithImages;
        QTest::newRow("widget") << RecipeLoadStrategy::widget;
    }

    // The strategies differ in what they leave out. full brings the child lists but no thumbnail
    // and no step pictures, fullWithImages brings all of these, and widget brings the thumbnail
    // but leaves the three child lists empty. The plain columns must be the same in all three.
    void loadsWithEachStrategy()
    {
        QFETCH(RecipeLoadStrategy, strategy);
        auto service = loadedService();
        QVERIFY(service);
        const Full f = full();
        // The categories go in as first, second while the recipe links them as second, first. That
        // difference is what lets the order check at the end tell the two orders apart.
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {f.first, f.second}, {f.recipe}); }));

        const auto loaded = service->loadRecipe(f.recipe, strategy);
        QVERIFY(loaded);
        QCOMPARE(loaded->id, f.recipe.id);
        QCOMPARE(loaded->name, f.recipe.name);
        QCOMPARE(loaded->created, f.recipe.created);
        QCOMPARE(loaded->opened, f.recipe.opened);
        QCOMPARE(loaded->url, f.recipe.url);
        QCOMPARE(loaded->summary, f.recipe.summary);
        QCOMPARE(loaded->yield, f.recipe.yield);
        QCOMPARE(loaded->shareSlug, f.recipe.shareSlug);
        // Computed from the two stored times: 600 + 1800 = 2400.
        QCOMPARE(loaded->totalTime, 2400);
        QCOMPARE(loaded->isFavorite, true);
        QCOMPARE(loaded->openCount, 7);

        const bool withChildren = strategy != RecipeLoadStrategy::widget;
        // Thumbnails and child lists are independent choices: full is the one strategy without the
        // thumbnail, widget the one without children.
        QCOMPARE(loaded->thumbnailData.has_value(), strategy != RecipeLoadStrategy::full);
        if (loaded->thumbnailData)
            QCOMPARE(*loaded->thumbnailData, QByteArray("thumbnail-bytes"));
        QCOMPARE(loaded->ingredientSectionList.size(), withChildren ? 2 : 0);
        QCOMPARE(loaded->instructions.size(), withChildren ? 3 : 0);
        QCOMPARE(loaded->categoryList.size(), withChildren ? 2 : 0);
        // The lists are empty for widget, so the indexed checks below would read past their end.
        if (!withChildren)
            return;
        QCOMPARE(loaded->ingredientSectionList[0].title, std::nullopt);
        QCOMPARE(loaded->ingredientSectionList[0].list[1].text, QStringLiteral("Sugar"));
        QCOMPARE(loaded->ingredientSectionList[1].title, QStringLiteral("Topping"));
        QCOMPARE(loaded->instructions[0].isSection, true);
        // Under full the step itself is still there, only its picture is missing.
        QCOMPARE(loaded->instructions[1].imageData.has_value(), strategy == RecipeLoadStrategy::fullWithImages);
        // Categories come in the user's category order, not in the order they were filed.
        QCOMPARE(loaded->categoryList[0].name, QStringLiteral("First"));
        // The category is compared as a whole, count included, so the expected copy needs the
        // count that the read computes.
        RecipeCategory second = f.second;
        second.numberOfRecipes = 1; // counted from its filings: this recipe
        QCOMPARE(loaded->categoryList[1], second);
    }

    // Reverses the stored indexes and reads the recipe twice. The order must come from the index
    // column, and the identifiers of sections, ingredients and instructions are made afresh by
    // each read, so they can't be used to recognise a child across two loads.
    void childrenFollowTheirIndexAndGetNewIdentifiers()
    {
        auto service = loadedService();
        QVERIFY(service);
        const Full f = full();
        QVERIFY(write(*service, [&](SqliteDatabase &db) {
            // An error from insert ends the job here, so write() reports it instead of the updates
            // running on a half-filled store. An empty optional means success.
            if (auto error = insert(db, {f.first, f.second}, {f.recipe}))
                return error;
            // Stored rows whose index runs against their insertion order.
            return db.exec(QStringLiteral("UPDATE InstructionEntity SET \"index\" = 10 - \"index\";"
                                          "UPDATE IngredientEntity SET \"index\" = 10 - \"index\";"
                                          "UPDATE IngredientSectionEntity SET \"index\" = 10 - \"index\""));
        }));
        const auto first = service->loadRecipe(f.recipe, RecipeLoadStrategy::full);
        const auto second = service->loadRecipe(f.recipe, RecipeLoadStrategy::full);
        QVERIFY(first && second);
        // Subtracting from 10 turns any ascending run into a descending one: 0, 1, 2 would become
        // 10, 9, 8. The last step, Bake, now has the smallest index and comes first.
        QCOMPARE(first->instructions[0].text, QStringLiteral("Bake"));
        QCOMPARE(first->ingredientSectionList[0].title, QStringLiteral("Topping"));
        // The untitled section has moved to position 1, and its own ingredients are flipped as
        // well, so Sugar now precedes Cream.
        QCOMPARE(first->ingredientSectionList[1].list[0].text, QStringLiteral("Sugar"));
        QVERIFY(first->ingredientSectionList[0].id != second->ingredientSectionList[0].id);
        QVERIFY(first->ingredientSectionList[0].list[0].id != second->ingredientSectionList[0].list[0].id);
        QVERIFY(first->instructions[0].id != second->instructions[0].id);
        // Same content under different identifiers: the second read found the same row, not
        // another one.
        QCOMPARE(first->instructions[0].text, second->instructions[0].text);
    }

    // Shows that two picture reads choose differently. The recipe read takes the picture with the
    // lowest index whatever its kind, while loadThumbnail filters by kind. It also shows that a
    // filed category without a picture is dropped without failing the recipe.
    void thePictureIsTheFirstByIndexAndUnreadableCategoriesAreLeftOut()
    {
        auto service = loadedService();
        QVERIFY(service);
        Recipe pictured = recipe(QStringLiteral("Pictured"));
        pictured.thumbnailData = QByteArray("second");
        // The SELECTs without a WHERE clause rely on the store holding just one recipe and one
        // category: the join then makes a single filing. Index -1 places the extra picture ahead
        // of the thumbnail that insert() wrote.
        QVERIFY(write(*service, [&](SqliteDatabase &db) {
            if (auto error = insert(db, {}, {pictured}))
                return error;
            // A category as a recipe save leaves it, without a picture, filed with the recipe.
            return db.exec(QStringLiteral(
                "INSERT INTO ImageEntity(recipe, kind, image, \"index\") SELECT pk, 'ingredient', 'first', -1 FROM RecipeEntity;"
                "INSERT INTO CategoryEntity(id, name) VALUES (x'00112233445566778899AABBCCDDEEFF', 'No picture');"
                "INSERT INTO RecipeCategoryList(recipe, category) SELECT r.pk, c.pk FROM RecipeEntity AS r, CategoryEntity AS c"));
        }));
        const auto widget = service->loadRecipe(pictured, RecipeLoadStrategy::widget);
        QVERIFY(widget);
        QCOMPARE(widget->thumbnailData, std::optional<QByteArray>(QByteArray("first")));
        // The thumbnail read asks for the kind "thumbnail".
        QCOMPARE(service->loadThumbnail(pictured), std::optional<QByteArray>(QByteArray("second")));
        const auto full = service->loadRecipe(pictured, RecipeLoadStrategy::full);
        QVERIFY(full);
        // The filing row exists, so an empty list here means the category was rejected while being
        // read, not that it was never linked.
        QVERIFY(full->categoryList.isEmpty());
    }

    void readsARowWithoutOptionalValues()
    {
        auto service = loadedService();
        QVERIFY(service);
        const QUuid id = QUuid::createUuid();
        QVERIFY(write(*service, [&](SqliteDatabase &db) -> std::optional<SqliteError> {
            // Inside this lambda the statement hides the fixture's insert(). The id is bound as
            // bytes because the column holds the raw UUID, not its text form.
            SqliteStatement insert = db.prepare(
                QStringLiteral("INSERT INTO RecipeEntity(id, created, modified, name) VALUES (?, 0, 0, 'Bare')"));
            insert.bind(1, StoreValues::uuidBytes(id));
            if (auto error = insert.run())
                return error;
            // The order matters: the ingredient takes its section key from the row inserted just
            // before it. With the two swapped, the SELECT would find no section and no ingredient
            // would be written, without any error.
            return db.exec(QStringLiteral(
                "INSERT INTO IngredientSectionEntity(recipe) SELECT pk FROM RecipeEntity;"
                "INSERT INTO IngredientEntity(section) SELECT pk FROM IngredientSectionEntity;"
                "INSERT INTO InstructionEntity(recipe) SELECT pk FROM RecipeEntity;"));
        }));
        // Only the id is filled in, which shows that loadRecipe looks the row up by id and takes
        // nothing else from the recipe it is given.
        Recipe probe;
        probe.id = id;
        const auto loaded = service->loadRecipe(probe, RecipeLoadStrategy::fullWithImages);
        QVERIFY(loaded);
        QCOMPARE(loaded->name, QStringLiteral("Bare"));
        // Dates are stored as an offset from the reference date, so the 0 written above reads back
        // as the epoch itself.
        QCOMPARE(loaded->created, ReferenceDate::epoch());
        QCOMPARE(loaded->url, std::nullopt);
        QCOMPARE(loaded->videoUrl, std::nullopt);
        QCOMPARE(loaded->summary, std::nullopt);
        QCOMPARE(loaded->yield, std::nullopt);
        QCOMPARE(loaded->shareSlug, std::nullopt);
        QCOMPARE(loaded->thumbnailData, std::nullopt);
        // The distant past keeps never-opened recipes before all opened ones when dates are
        // compared, which agrees with the NULL case in sortsByEveryKeyInBothDirections.
        QCOMPARE(loaded->opened, ReferenceDate::distantPast());
        QCOMPARE(loaded->totalTime, 0);
        QCOMPARE(loaded->ingredientSectionList.size(), 1);
        // A NULL title stays empty, unlike the NULL text checked next, so an untitled section can
        // be told from one with a title.
        QCOMPARE(loaded->ingredientSectionList[0].title, std::nullopt);
        QCOMPARE(loaded->ingredientSectionList[0].list[0].text, QStringLiteral("null"));
        QCOMPARE(loaded->instructions[0].text, QStringLiteral("null"));
        QCOMPARE(loaded->instructions[0].imageData, std::nullopt);
    }

    void leavesOutRowsMissingARequiredValue_data()
    {
        // The values are column names that go straight into the UPDATE, except shortId, which the
        // test turns into an id of two bytes.
        QTest::addColumn<QString>("missing");
        QTest::newRow("id") << QStringLiteral("id");
        QTest::newRow("created") << QStringLiteral("created");
        QTest::newRow("modified") << QStringLiteral("modified");
        QTest::newRow("name") << QStringLiteral("name");
        QTest::newRow("id of the wrong size") << QStringLiteral("shortId");
    }

    // Damages one of two recipes and lists them all. A row that can't be read must be skipped on
    // its own, without emptying the list or failing the read.
    void leavesOutRowsMissingARequiredValue()
    {
        QFETCH(QString, missing);
        auto service = loadedService();
        QVERIFY(service);
        QVERIFY(write(*service, [&](SqliteDatabase &db) {
            if (auto error = insert(db, {}, {recipe(QStringLiteral("Kept")), recipe(QStringLiteral("Broken"))}))
                return error;
            // For "name" the statement becomes UPDATE RecipeEntity SET name = NULL WHERE name =
            // 'Broken'. That still hits the row, since WHERE is judged on the values before the
            // change. The x'0102' case is present but two bytes long, where a UUID needs sixteen.
            const QString change = missing == QLatin1String("shortId") ? QStringLiteral("id = x'0102'")
                                                                       : missing + QStringLiteral(" = NULL");
            return db.exec(QStringLiteral("UPDATE RecipeEntity SET %1 WHERE name = 'Broken'").arg(change));
        }));
        // await() hands the read a completion callback and returns what was delivered in an
        // optional, which the next check needs before the list is used. The limit of 0 means no
        // limit.
        const auto loaded = await<QList<Recipe>>([&](auto done) {
            service->loadRecipeList(RecipeCategory::all(), Sort(Sort::Kind::name, true), 0, RecipeLoadStrategy::full, done);
        });
        QVERIFY(loaded);
        QCOMPARE(names(*loaded), QStringList{QStringLiteral("Kept")});
    }

    void sortsByEveryKeyInBothDirections_data()
    {
        // The kind travels as an int and is cast back to Sort::Kind::Value in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");
        const QStringList byName = {QStringLiteral("Apple pie"), QStringLiteral("Borscht"), QStringLiteral("Curry")};
        // One order serves the four other keys because the test gives the recipes values that rise
        // together. It differs from the name order, so a read that fell back to sorting by name
        // would fail.
        const QStringList byOther = {QStringLiteral("Borscht"), QStringLiteral("Curry"), QStringLiteral("Apple pie")};
        QStringList reversedName = byName;
        std::reverse(reversedName.begin(), reversedName.end());
        QStringList reversedOther = byOther;
        std::reverse(reversedOther.begin(), reversedOther.end());
        QTest::newRow("name ascending") << int(Sort::Kind::name) << true << byName;
        QTest::newRow("name descending") << int(Sort::Kind::name) << false << reversedName;
        for (auto kind : {Sort::Kind::created, Sort::Kind::openCount, Sort::Kind::cookingTime, Sort::Kind::opened}) {
            // The row names use the key's own raw value, so a failure names the sort key.
            const QByteArray raw = Sort::Kind(kind).rawValue().toUtf8();
            QTest::newRow((raw + " ascending").constData()) << int(kind) << true << byOther;
            QTest::newRow((raw + " descending").constData()) << int(kind) << false << reversedOther;
        }
    }

    // Sorts the same three recipes by each key. The number passed to recipe() sets the order of
    // creation; the remaining keys are set by hand, for example cooking times of 900 for Curry and
    // 3600 for Apple pie.
    void sortsByEveryKeyInBothDirections()
    {
        QFETCH(int, kind);
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);
        auto service = loadedService();
        QVERIFY(service);
        // Borscht < Curry < Apple pie on every key but the name; Borscht was never opened.
        Recipe borscht = recipe(QStringLiteral("Borscht"), 1);
        Recipe curry = recipe(QStringLiteral("Curry"), 2);
        curry.openCount = 2;
        curry.cookingTime = 900;
        curry.opened = date(10);
        Recipe apple = recipe(QStringLiteral("Apple pie"), 3);
        apple.openCount = 5;
        apple.cookingTime = 3600;
        apple.opened = date(20);
        QVERIFY(write(*service, [&](SqliteDatabase &db) {
            // Inserted as Curry, Apple pie, Borscht, an order that none of the rows expects, so a
            // read that ignored the sort could not pass.
            if (auto error = insert(db, {}, {curry, apple, borscht}))
                return error;
            // A NULL date must count as the earliest: first when ascending, last when descending.
            // Setting it by SQL makes sure the column really is NULL.
            return db.exec(QStringLiteral("UPDATE RecipeEntity SET opened = NULL WHERE name = 'Borscht'"));
        }));
        const auto loaded = await<QList<Recipe>>([&](auto done) {
            service->loadRecipeList(RecipeCategory::all(), Sort(Sort::Kind::Value(kind), ascending), 0,
                RecipeLoadStrategy::full, done);
        });
        QVERIFY(loaded);
        QCOMPARE(names(*loaded), expected);
    }

    // A smart category may carry its own limit and order, but loadRecipeList goes by its
    // arguments. Twelve recipes are used because that is more than the ten the category's own rule
    // would let through.
    void theCallsLimitAndOrderReplaceTheRules()
    {
        auto service = loadedService();
        QVERIFY(service);
        QList<Recipe> recipes;
        // The number is padded to two digits so that name order equals creation order: 7 gives
        // R07, which sorts before R10, while an unpadded R7 would sort after it.
        for (int i = 0; i < 12; ++i)
            recipes << recipe(QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0')), i);
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {}, recipes); }));
        // `new` asks for ten, newest first.
        const auto unlimited = await<QList<Recipe>>([&](auto done) {
            service->loadRecipeList(RecipeCategory::new_(), Sort(Sort::Kind::name, true), 0, RecipeLoadStrategy::full, done);
        });
        QVERIFY(unlimited);
        // All twelve arrive: 0 lifts the category's ten as well, it doesn't fall back to it.
        QCOMPARE(unlimited->size(), 12);
        QCOMPARE(unlimited->first().name, QStringLiteral("R00"));
        const auto limited = await<QList<Recipe>>([&](auto done) {
            service->loadRecipeList(RecipeCategory::new_(), Sort(Sort::Kind::created, true), 3, RecipeLoadStrategy::widget, done);
        });
        QVERIFY(limited);
        // Oldest first with a limit of 3. Had the category's newest-first order won, the list
        // would start with R11.
        QCOMPARE(names(*limited), (QStringList{QStringLiteral("R00"), QStringLiteral("R01"), QStringLiteral("R02")}));
    }

    void listsAPlainCategorysRecipes()
    {
        auto service = loadedService();
        QVERIFY(service);
        const RecipeCategory soups = category(QStringLiteral("Soups"));
        Recipe borscht = recipe(QStringLiteral("Borscht"));
        // The filing comes from the recipe's own category list; Cake has none and must stay out of
        // the result.
        borscht.categoryList = {soups};
        QVERIFY(write(*service, [&](SqliteDatabase &db) {
            return insert(db, {soups}, {borscht, recipe(QStringLiteral("Cake"))});
        }));
        const auto loaded = await<QList<Recipe>>([&](auto done) {
            service->loadRecipeList(soups, Sort(Sort::Kind::name, true), 0, RecipeLoadStrategy::full, done);
        });
        QVERIFY(loaded);
        QCOMPARE(names(*loaded), QStringList{QStringLiteral("Borscht")});
    }

    // New and favorite are appended by the read itself, with no rows behind them. The category for
    // all recipes is not part of this list, though it can be loaded by id.
    void anEmptyStoreListsTheTwoStaticCategories()
    {
        auto service = loadedService();
        QVERIFY(service);
        const auto categories = await<QList<RecipeCategory>>([&](auto done) { service->loadAllCategoryList(done); });
        QVERIFY(categories);
        QCOMPARE(*categories, (QList<RecipeCategory>{RecipeCategory::new_(), RecipeCategory::favorite()}));
    }

    // Covers the whole list at once: stored categories come first in their own order, then the two
    // static ones. Four rows are stored, the one without a picture is dropped, and 3 + 2 gives the
    // five expected.
    void listsStoredCategoriesWithTheirCounts()
    {
        auto service = loadedService();
        QVERIFY(service);
        RecipeCategory soups = category(QStringLiteral("Soups"));
        soups.numberOfRecipes = 42; // stored, but a plain category is counted from its filings
        // The predicate sets an upper cooking time of 1200, so Fast at 600 matches and Slow at
        // 6000 does not. A smart category is counted through its predicate, not through filings.
        const RecipeCategory quick = smartCategory(QStringLiteral("Quick"),
            CategoryPredicate(std::nullopt, std::nullopt, QueryPredicate::CompoundType::and_, std::nullopt,
                std::nullopt, std::nullopt, CategoryPredicate::Filters::CookTime::to(1200)));
        const QUuid favouriteRowId = QUuid::createUuid();
        Recipe fast = recipe(QStringLiteral("Fast"));
        fast.cookingTime = 600;
        fast.isFavorite = true;
        Recipe slow = recipe(QStringLiteral("Slow"));
        slow.cookingTime = 6000;
        slow.categoryList = {soups};
        QVERIFY(write(*service, [&](SqliteDatabase &db) -> std::optional<SqliteError> {
            if (auto error = insert(db, {quick, soups}, {fast, slow}))
                return error;
            // The stored row of a static category, and a category the recipe save left
            // without a picture.
            SqliteStatement row = db.prepare(QStringLiteral(
                "INSERT INTO CategoryEntity(id, smartType, isHidden, \"index\") VALUES (?, ?, 1, 5)"));
            // This row gets an id of its own, different from the static favorite's, so that the
            // two can be told apart in the result.
            row.bind(1, StoreValues::uuidBytes(favouriteRowId));
            // The smart type is what ties the row to the static category. The row has neither name
            // nor picture and would otherwise be dropped like Bare.
            row.bind(2, *RecipeCategory::favorite().smartType);
            if (auto error = row.run())
                return error;
            return db.exec(QStringLiteral("INSERT INTO CategoryEntity(id, name, \"index\") VALUES (x'00112233445566778899AABBCCDDEEFF', 'Bare', 3)"));
        }));
        const auto categories = await<QList<RecipeCategory>>([&](auto done) { service->loadAllCategoryList(done); });
        QVERIFY(categories);
        QCOMPARE(categories->size(), 5);
        QCOMPARE((*categories)[0].name, QStringLiteral("Quick"));
        QCOMPARE((*categories)[0].numberOfRecipes, 1);
        QCOMPARE((*categories)[0].smartPredicate, quick.smartPredicate);
        // Slow is the one recipe filed here, so the stored 42 must give way to 1.
        soups.numberOfRecipes = 1;
        QCOMPARE((*categories)[1], soups);
        // The row keeps its own id and hidden flag but borrows name and picture from the static
        // favorite. Hidden categories are still listed, so a caller that wants them gone has to
        // filter, and the static favorite follows as a separate entry.
        const RecipeCategory &favouriteRow = (*categories)[2];
        QCOMPARE(favouriteRow.id, favouriteRowId);
        QCOMPARE(favouriteRow.isHidden, true);
        QCOMPARE(favouriteRow.name, RecipeCategory::favorite().name);
        QCOMPARE(favouriteRow.image, RecipeCategory::favorite().image);
        QCOMPARE(favouriteRow.numberOfRecipes, 1);
        QCOMPARE((*categories)[3].id, RecipeCategory::new_().id);
        // Both recipes count as new, while just Fast is a favorite.
        QCOMPARE((*categories)[3].numberOfRecipes, 2);
        QCOMPARE((*categories)[4].id, RecipeCategory::favorite().id);
        QCOMPARE((*categories)[4].numberOfRecipes, 1);
    }

    void loadsOneCategoryById()
    {
        auto service = loadedService();
        QVERIFY(service);
        const RecipeCategory soups = category(QStringLiteral("Soups"));
        QVERIFY(write(*service, [&](SqliteDatabase &db) {
            return insert(db, {soups}, {recipe(QStringLiteral("A")), recipe(QStringLiteral("B"))});
        }));
        using Found = std::optional<RecipeCategory>;
        // Found is itself optional, so the result is two deep: the outer layer says the callback
        // came, the inner one whether a category was found. The check below needs both before it
        // looks inside.
        const auto all = await<Found>([&](auto done) { service->loadCategory(RecipeCategory::all().id, done); });
        QVERIFY(all && *all);
        QCOMPARE((*all)->numberOfRecipes, 2);
        QCOMPARE((*all)->name, RecipeCategory::all().name);
        const auto stored = await<Found>([&](auto done) { service->loadCategory(soups.id, done); });
        QVERIFY(stored);
        // Neither recipe is filed under Soups, so the loaded category equals the one written, with
        // no count to adjust.
        QCOMPARE(*stored, Found(soups));
        const auto unknown = await<Found>([&](auto done) { service->loadCategory(QUuid::createUuid(), done); });
        QVERIFY(unknown);
        // An unknown id still completes, with an empty answer; a caller waiting for the callback
        // isn't left hanging.
        QCOMPARE(*unknown, std::nullopt);
    }

    void loadsThumbnails()
    {
        auto service = loadedService();
        QVERIFY(service);
        Recipe pictured = recipe(QStringLiteral("Pictured"));
        // The explicit length makes this raw bytes, and the first one is above 127, so a detour
        // through text on the way in or out would change the data.
        pictured.thumbnailData = QByteArray("\x89PNG", 4);
        const Recipe plain = recipe(QStringLiteral("Plain"));
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {}, {pictured, plain}); }));
        QCOMPARE(service->loadThumbnail(pictured), std::optional<QByteArray>(QByteArray("\x89PNG", 4)));
        QCOMPARE(service->loadThumbnail(plain), std::nullopt);
        QCOMPARE(service->numberOfAllRecipes(), 2);
    }

    // Object URIs name a row in one particular store. Reading through one must check both the
    // store and the entity, and gives an empty result, not an error, when either doesn't fit or
    // the row is gone.
    void readsByObjectUri()
    {
        auto service = loadedService();
        QVERIFY(service);
        const RecipeCategory soups = category(QStringLiteral("Soups"));
        const Recipe borscht = recipe(QStringLiteral("Borscht"));
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {soups}, {borscht}); }));

        // The URI is asked for after the write because it refers to a row that already exists.
        const auto recipeUri = service->objectUri(QStringLiteral("RecipeEntity"), borscht.id);
        const auto categoryUri = service->objectUri(QStringLiteral("CategoryEntity"), soups.id);
        QVERIFY(recipeUri && categoryUri);
        QVERIFY(recipeUri->path().contains(QLatin1String("RecipeEntity")));
        QVERIFY(categoryUri->path().contains(QLatin1String("CategoryEntity")));
        QCOMPARE(service->loadRecipe(*recipeUri)->name, QStringLiteral("Borscht"));
        QCOMPARE(service->loadCategory(*categoryUri), std::optional<RecipeCategory>(soups));
        // The URI of a category is no recipe, and the reverse.
        QCOMPARE(service->loadRecipe(*categoryUri), std::nullopt);
        QCOMPARE(service->loadCategory(*recipeUri), std::nullopt);
        // Another store's URI, and a malformed one.
        QUrl foreign = *recipeUri;
        // Only the host changes, on a copy, while the path still names a row that exists here. The
        // refusal therefore rests on the store's identity alone.
        foreign.setHost(QStringLiteral("00000000-0000-0000-0000-000000000000"));
        QCOMPARE(service->loadRecipe(foreign), std::nullopt);
        QCOMPARE(service->loadRecipe(QUrl(QStringLiteral("x-coredata://x/RecipeEntity/p1; DROP TABLE"))), std::nullopt);
        // A deleted object is absent.
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return db.exec(QStringLiteral("DELETE FROM RecipeEntity")); }));
        // The URI was valid a moment ago and is unchanged; holding one doesn't keep the row or
        // promise that it can still be read.
        QCOMPARE(service->loadRecipe(*recipeUri), std::nullopt);
    }

    void synchronousReadsOnTheMainThreadNeverWaitForTheQueue()
    {
        auto service = loadedService();
        QVERIFY(service);
        const Recipe borscht = recipe(QStringLiteral("Borscht"));
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {}, {borscht}); }));
        // The queue is held until the main thread has had its answer: a main thread that
        // waited for the queue would never get one.
        std::atomic<bool> answered = false;
        std::atomic<bool> released = false;
        // Occupies the queue, so any read that posted its work there and waited would stall behind
        // this job.
        service->queue().async([&] {
            while (!answered)
                std::this_thread::yield();
            released = true;
        });
        QCOMPARE(service->loadRecipe(borscht, RecipeLoadStrategy::full)->name, QStringLiteral("Borscht"));
        QCOMPARE(service->numberOfAllRecipes(), 1);
        QCOMPARE(service->loadThumbnail(borscht), std::nullopt);
        answered = true;
        // The job refers to both flags on this stack frame, so the test may not return until the
        // job has made its last write to them.
        QVERIFY(QTest::qWaitFor([&] { return released.load(); }));
    }

    void aReleasedServiceNeverCompletes()
    {
        auto service = loadedService();
        QVERIFY(service);
        bool called = false;
        // The service is destroyed before the event loop gets a turn. The wait afterwards
        // processes events for 50 ms, which gives a callback that survived the service time to
        // show itself.
        service->loadAllCategoryList([&](const QList<RecipeCategory> &) { called = true; });
        service.reset();
        QTest::qWait(50);
        QVERIFY(!called);
    }

    // A category and its recipes read in one job on the queue: the caller's work there
    // sees both, with the order its chooser picked for that category, and its answer runs
    // on the main thread.
    void readsACategoryWithItsRecipesInOneQueuedJob_data()
    {
        // asked is a keyword that the test turns into an id or, for "unloaded", into a service
        // without a store. The last two rows expect no category and no recipes, yet the answer
        // must still arrive.
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("newestFirst");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("recipes");
        QTest::newRow("all recipes, first two by name")
            << "all" << false << 2 << RecipeCategory::all().name << QStringList{"Apple pie", "Borscht"};
        QTest::newRow("a stored category, newest first")
            << "soups" << true << 0 << "Soups" << QStringList{"Chowder", "Borscht"};
        QTest::newRow("an id no category has") << "unknown" << false << 0 << QString() << QStringList();
        QTest::newRow("a store never loaded") << "unloaded" << false << 0 << QString() << QStringList();
    }

    void readsACategoryWithItsRecipesInOneQueuedJob()
    {
        QFETCH(QString, asked);
        QFETCH(bool, newestFirst);
        const Sort sort = newestFirst ? Sort(Sort::Kind::created, false) : Sort(Sort::Kind::name, true);
        QFETCH(int, limit);
        QFETCH(QString, category);
        QFETCH(QStringList, recipes);
        // Qualified because the fetched column category hides the fixture function here.
        const RecipeCategory soups = StoreFixture::category(QStringLiteral("Soups"));
        std::unique_ptr<CoreDataService> service;
        if (asked == u"unloaded") {
            // Constructed but never told to open anything, so no load is pending that the read
            // could wait for.
            service = std::make_unique<CoreDataService>(AppTarget::tests);
        } else {
            // A store of its own: "all recipes" holds only what this test wrote.
            service = loadedService(AppTarget::tests, false, QStringLiteral("CategoryRecipes") + QTest::currentDataTag());
            QVERIFY(service);
            Recipe borscht = recipe(QStringLiteral("Borscht"), 2);
            Recipe chowder = recipe(QStringLiteral("Chowder"), 3);
            borscht.categoryList = chowder.categoryList = {soups};
            QVERIFY(write(*service, [&](SqliteDatabase &db) {
                // Creation order is Apple pie, Borscht, Chowder, and only the last two are in
                // Soups. By name with a limit of 2 this gives Apple pie, Borscht; newest first
                // within Soups gives Chowder, Borscht.
                return insert(db, {soups}, {chowder, recipe(QStringLiteral("Apple pie"), 1), borscht});
            }));
        }
        // Both remaining cases use a fresh random id, which matches no category.
        const QUuid id = asked == u"soups" ? soups.id : asked == u"all" ? RecipeCategory::all().id : QUuid::createUuid();

        QThread *const mainThread = QThread::currentThread();
        // These flags are atomic because they are set on the queue's thread and read here.
        // delivered can be a plain optional since it is written on the main thread alone.
        std::atomic<bool> workOnTheQueue = false;
        std::atomic<bool> sortedForTheCategory = false;
        std::optional<std::pair<QString, QStringList>> delivered;
        // Three steps follow one another: the chooser gets the category and returns the order, the
        // work gets the category with its sorted recipes, and the function that the work returns
        // is run later to deliver the answer.
        service->loadCategoryRecipes(id,
            [&](const RecipeCategory &read) {
                sortedForTheCategory = read.id == id;
                return sort;
            },
            limit, RecipeLoadStrategy::widget,
            [&](const std::optional<RecipeCategory> &read, const QList<Recipe> &list) -> std::function<void()> {
                workOnTheQueue = QThread::currentThread() != mainThread;
                // Copied out at once and captured by value below: the returned function runs after
                // this lambda has ended, when its parameters and locals are gone.
                const std::pair<QString, QStringList> seen{read ? read->name : QString(), names(list)};
                return [&, seen, mainThread] {
                    // On any other thread nothing is stored, so a wrongly delivered answer shows
                    // up as the wait below timing out.
                    if (QThread::currentThread() == mainThread)
                        delivered = seen;
                };
            });
        QVERIFY(QTest::qWaitFor([&] { return delivered.has_value(); }, 20000));
        QVERIFY(workOnTheQueue);
        QCOMPARE(delivered->first, category);
        QCOMPARE(delivered->second, recipes);
        // The chooser must run when a category was found and must not when there is none to choose
        // an order for.
        QCOMPARE(sortedForTheCategory.load(), !category.isEmpty());
    }

    // A program asks right after it starts opening the store; the read waits for the
    // open on the queue instead of finding no store.
    void aCategoryAskedWhileTheStoreOpensIsReadOnceItIsOpen()
    {
        const QString store = QStringLiteral("AskedWhileOpening");
        {
            // The writer lives in its own block so that it is destroyed before the second service
            // opens the store of the same name.
            auto writer = loadedService(AppTarget::tests, false, store);
            QVERIFY(writer);
            QVERIFY(write(*writer, [&](SqliteDatabase &db) { return insert(db, {}, {recipe(QStringLiteral("Borscht"))}); }));
        }
        CoreDataService service(AppTarget::tests);
        service.setupNewPersistentContainer(false, false, store);
        // Guards the premise: if the open had already finished here, the test would pass without
        // showing that the read waits.
        QCOMPARE(service.loadState(), CoreDataService::LoadState::loading);
        std::optional<QStringList> delivered;
        service.loadCategoryRecipes(RecipeCategory::all().id, [](const RecipeCategory &) { return Sort(Sort::Kind::name, true); }, 0,
            RecipeLoadStrategy::widget,
            [&](const std::optional<RecipeCategory> &read, const QList<Recipe> &list) -> std::function<void()> {
                // The marker text keeps a missing category apart from a category whose recipe list
                // is empty, so a failure tells which of the two happened.
                const QStringList seen = read ? names(list) : QStringList{QStringLiteral("no category")};
                return [&, seen] { delivered = seen; };
            });
        QVERIFY(QTest::qWaitFor([&] { return delivered.has_value(); }, 20000));
        QCOMPARE(*delivered, QStringList{QStringLiteral("Borscht")});
    }

    // Without a store the synchronous reads return 0 or nothing at once, and the asynchronous one
    // still calls back. Its list is fully empty, unlike that of an opened but empty store, which
    // holds the two static categories.
    void readsBeforeTheStoreLoadsGiveNothing()
    {
        CoreDataService service(AppTarget::tests);
        QCOMPARE(service.numberOfAllRecipes(), 0);
        QCOMPARE(service.loadRecipe(recipe(QStringLiteral("x")), RecipeLoadStrategy::full), std::nullopt);
        const auto categories = await<QList<RecipeCategory>>([&](auto done) { service.loadAllCategoryList(done); });
        QVERIFY(categories);
        QVERIFY(categories->isEmpty());
    }
};

// Provides main() with an event loop but no GUI, which the waits and callbacks above depend on.
// The moc output is included below because the Q_OBJECT class is defined in a source file, not in
// a header.
QTEST_GUILESS_MAIN(tst_StoreReads)
#include "tst_StoreReads.moc"
