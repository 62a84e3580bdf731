/*
 * Saves, updates and deletes recipes through CoreDataService and checks the results three ways:
 * the Outcome a write reports, row counts taken from the tables, and the recipe loaded back. Most
 * tests start from the record built by full(), write it into a store from loadedService(), and
 * compare with compareStored() and detachedRows(). Tests that must show data outliving the service
 * give the store a name, end the first service, and open the same name with reopened(). The reload
 * counter of WidgetCenter is shared, so tests note its value first and compare against that, not
 * against a fixed number.
 */
#include "StoreWrites.h"

#include "Widgets/WidgetCenter.h"

#include <QImage>

using namespace StoreFixture;
using namespace StoreWrites;

// Qt Test runs the private slots as tests and uses a slot ending in _data to supply rows for its
// namesake. The static helpers sit under plain private so that they are not run as tests.
class tst_RecipeWrites : public QObject
{
    Q_OBJECT

private:
    // Several tests depend on these exact contents: two sections with three ingredients in total,
    // three instructions of which only index 1 has a picture, a favourite flag that is set, and an
    // open count of 3. Changing them means rechecking the tests that toggle, index or count.
    static Recipe full()
    {
        // The accented name and the percent-encoded URL would expose an encoding mistake on the
        // way into or out of the store.
        Recipe r = recipe(QStringLiteral("Crème brûlée"), 3);
        r.url = QUrl(QStringLiteral("https://example.org/cr%C3%A8me"));
        r.videoUrl = QUrl(QStringLiteral("https://example.org/video"));
        r.summary = QStringLiteral("Silky");
        r.yield = QStringLiteral("4");
        r.shareSlug = QStringLiteral("abc");
        // Only the two parts are set here; compareStored() expects their sum, 600 + 1200 = 1800,
        // as the total time read back.
        r.preparationTime = 600;
        r.cookingTime = 1200;
        r.isFavorite = true;
        r.openCount = 3;
        r.opened = date(4);
        // These bytes do not decode as an image, and the store keeps such data as it is, so they
        // can be compared exactly after a load.
        r.thumbnailData = QByteArray("thumbnail");
        r.ingredientSectionList = {section({QStringLiteral("Cream"), QStringLiteral("Sugar")}),
            section({QStringLiteral("Brown sugar")}, QStringLiteral("Topping"))};
        r.instructions = {Recipe::Instruction(true, std::nullopt, QStringLiteral("Custard")),
            Recipe::Instruction(false, QByteArray("step picture"), QStringLiteral("Heat")),
            Recipe::Instruction(false, std::nullopt, QStringLiteral("Bake"))};
        return r;
    }

    // Every child row that belongs to no stored owner.
    static qint64 detachedRows(CoreDataService &service)
    {
        // Four counts are added, so a result of 0 means each of them is 0. The IS NULL tests are
        // needed because in SQL a null key makes NOT IN yield null, which would leave the row
        // uncounted. An image can belong to a recipe, an instruction or an ingredient, so it
        // counts only when all three columns are null.
        return count(service, QStringLiteral(
            "SELECT (SELECT count(*) FROM IngredientSectionEntity WHERE recipe IS NULL "
            "OR recipe NOT IN (SELECT pk FROM RecipeEntity)) + (SELECT count(*) FROM IngredientEntity WHERE section "
            "IS NULL OR section NOT IN (SELECT pk FROM IngredientSectionEntity)) + (SELECT count(*) FROM "
            "InstructionEntity WHERE recipe IS NULL OR recipe NOT IN (SELECT pk FROM RecipeEntity)) + (SELECT count(*) "
            "FROM ImageEntity WHERE recipe IS NULL AND instruction IS NULL AND ingredient IS NULL)"));
    }

    static Recipe expectedRead(Recipe r)
    {
        r.totalTime = r.preparationTime + r.cookingTime;
        return r;
    }

    // Children get fresh identifiers on every read; compare what is stored.
    static void compareStored(const Recipe &actual, const Recipe &expected)
    {
        QCOMPARE(actual.name, expected.name);
        QCOMPARE(actual.created, expected.created);
        QCOMPARE(actual.modified, expected.modified);
        QCOMPARE(actual.url, expected.url);
        QCOMPARE(actual.videoUrl, expected.videoUrl);
        QCOMPARE(actual.summary, expected.summary);
        QCOMPARE(actual.yield, expected.yield);
        QCOMPARE(actual.shareSlug, expected.shareSlug);
        // The total is derived from the expected parts because the records passed in do not have
        // it filled in.
        QCOMPARE(actual.totalTime, expected.preparationTime + expected.cookingTime);
        QCOMPARE(actual.isFavorite, expected.isFavorite);
        QCOMPARE(actual.openCount, expected.openCount);
        QCOMPARE(actual.opened, expected.opened);
        QCOMPARE(actual.thumbnailData, expected.thumbnailData);
        // A failing QCOMPARE returns from this helper, so a size mismatch stops here before the
        // loop can index past the end of the actual list. The same holds for the inner list and
        // the instructions.
        QCOMPARE(actual.ingredientSectionList.size(), expected.ingredientSectionList.size());
        for (qsizetype s = 0; s < expected.ingredientSectionList.size(); ++s) {
            QCOMPARE(actual.ingredientSectionList[s].title, expected.ingredientSectionList[s].title);
            QCOMPARE(actual.ingredientSectionList[s].list.size(), expected.ingredientSectionList[s].list.size());
            for (qsizetype i = 0; i < expected.ingredientSectionList[s].list.size(); ++i)
                QCOMPARE(actual.ingredientSectionList[s].list[i].text, expected.ingredientSectionList[s].list[i].text);
        }
        QCOMPARE(actual.instructions.size(), expected.instructions.size());
        for (qsizetype i = 0; i < expected.instructions.size(); ++i) {
            QCOMPARE(actual.instructions[i].text, expected.instructions[i].text);
            QCOMPARE(actual.instructions[i].isSection, expected.instructions[i].isSection);
            QCOMPARE(actual.instructions[i].imageData, expected.instructions[i].imageData);
        }
    }

private slots:
    void savesARecipeThatAReopenedStoreReadsBack()
    {
        const Recipe r = full();
        {
            // The service lives only inside this block, so it is gone before reopened() runs.
            // Otherwise the load could be answered from memory and would not prove what was
            // stored.
            auto service = loadedService(AppTarget::tests, false, QStringLiteral("Saved"));
            QVERIFY(service);
            QCOMPARE(save(*service, r), Outcome::saved);
        }
        auto again = reopened(QStringLiteral("Saved"));
        QVERIFY(again);
        const auto loaded = again->loadRecipe(r, RecipeLoadStrategy::fullWithImages);
        QVERIFY(loaded);
        compareStored(*loaded, r);
        // compareStored() leaves the recipe's identifier out, so it is checked separately.
        QCOMPARE(loaded->id, r.id);
    }

    // Saving again updates the same recipe: children are replaced, nothing is left
    // detached, and the recipe stays one row.
    void savingAgainReplacesTheChildren_data()
    {
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("steps");
        // The counts are relative to full(), which has 2 sections and 3 steps: 1 and 1 must delete
        // rows, 3 and 5 must add them, and 0 and 0 must leave no child at all.
        QTest::newRow("fewer children") << 1 << 1;
        QTest::newRow("more children") << 3 << 5;
        QTest::newRow("none") << 0 << 0;
    }

    void savingAgainReplacesTheChildren()
    {
        QFETCH(int, sections);
        QFETCH(int, steps);
        auto service = loadedService();
        QVERIFY(service);
        Recipe r = full();
        QCOMPARE(save(*service, r), Outcome::saved);

        r.ingredientSectionList.clear();
        for (int s = 0; s < sections; ++s)
            r.ingredientSectionList << section({QStringLiteral("Line %1").arg(s)}, QStringLiteral("S%1").arg(s));
        r.instructions.clear();
        for (int i = 0; i < steps; ++i)
            r.instructions << Recipe::Instruction(false, QByteArray("picture ") + QByteArray::number(i),
                QStringLiteral("Step %1").arg(i));
        QCOMPARE(save(*service, r), Outcome::saved);

        QCOMPARE(rows(*service, QStringLiteral("RecipeEntity")), 1);
        QCOMPARE(rows(*service, QStringLiteral("IngredientSectionEntity")), sections);
        // Each rebuilt section holds one line, so ingredients equal sections. A line left over
        // from the first save would raise the count.
        QCOMPARE(rows(*service, QStringLiteral("IngredientEntity")), sections);
        QCOMPARE(rows(*service, QStringLiteral("InstructionEntity")), steps);
        // One image per step plus the recipe's thumbnail, which the second save keeps: 5 steps
        // give 6 rows, 0 steps give 1.
        QCOMPARE(rows(*service, QStringLiteral("ImageEntity")), steps + 1);
        QCOMPARE(detachedRows(*service), 0);
        const auto loaded = service->loadRecipe(r, RecipeLoadStrategy::fullWithImages);
        QVERIFY(loaded);
        compareStored(*loaded, r);
    }

    // What a save does to the stored pictures, with and without them.
    void picturesFollowTheImagesFlag_data()
    {
        QTest::addColumn<bool>("withImages");
        QTest::addColumn<bool>("recordHasPictures");
        QTest::addColumn<bool>("storedPicturesRemain");
        // With images, the record decides, so a picture it lacks is removed from the store.
        // Without images, the record's pictures are ignored whether absent or different, which
        // lets a partly loaded recipe be saved without losing any.
        QTest::newRow("with images, record without pictures") << true << false << false;
        QTest::newRow("without images, record without pictures") << false << false << true;
        QTest::newRow("without images, record with other pictures") << false << true << true;
    }

    void picturesFollowTheImagesFlag()
    {
        QFETCH(bool, withImages);
        QFETCH(bool, recordHasPictures);
        QFETCH(bool, storedPicturesRemain);
        auto service = loadedService();
        QVERIFY(service);
        const Recipe original = full();
        QCOMPARE(save(*service, original), Outcome::saved);

        // As a list row saves it: loaded without picture bytes, favourite toggled.
        Recipe changed = *service->loadRecipe(original, RecipeLoadStrategy::full);
        changed.isFavorite = false;
        if (recordHasPictures) {
            changed.thumbnailData = QByteArray("other");
            // Index 1 is the one step of full() that has a stored picture, so a wrong overwrite
            // would show here.
            changed.instructions[1].imageData = QByteArray("other step");
        }
        QCOMPARE(save(*service, changed, withImages), Outcome::saved);

        const auto loaded = service->loadRecipe(original, RecipeLoadStrategy::fullWithImages);
        QVERIFY(loaded);
        QCOMPARE(loaded->isFavorite, false);
        QCOMPARE(loaded->thumbnailData, storedPicturesRemain ? original.thumbnailData : std::nullopt);
        QCOMPARE(loaded->instructions[1].imageData,
            storedPicturesRemain ? original.instructions[1].imageData : std::nullopt);
        // A removed picture must lose its row too, not merely its link to the recipe or step.
        QCOMPARE(detachedRows(*service), 0);
    }

    void largePicturesAreScaledAndSmallOnesKept_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QSize>("storedSize");
        QTest::addColumn<bool>("storedUnchanged");
        // The longer side is brought down to 1024 and the other follows in proportion: 2000 * 1024
        // / 3000 = 682.67, rounded to 683. A picture of exactly 1024 is within the limit and keeps
        // its bytes. Data that cannot be decoded is also kept, and QImage reports its size as 0 x
        // 0.
        QTest::newRow("3000 x 2000") << picture(3000, 2000) << QSize(1024, 683) << false;
        QTest::newRow("2000 x 3000") << picture(2000, 3000, "JPEG") << QSize(683, 1024) << false;
        QTest::newRow("1024 x 1024") << picture(1024, 1024) << QSize(1024, 1024) << true;
        QTest::newRow("not a picture") << QByteArray("not a picture at all") << QSize(0, 0) << true;
    }

    void largePicturesAreScaledAndSmallOnesKept()
    {
        QFETCH(QByteArray, source);
        QFETCH(QSize, storedSize);
        QFETCH(bool, storedUnchanged);
        auto service = loadedService();
        QVERIFY(service);
        Recipe r = recipe(QStringLiteral("Pictured"));
        r.thumbnailData = source;
        // The same source goes into the thumbnail and a step, so both ways of storing a picture
        // are held to the same rule.
        r.instructions = {Recipe::Instruction(false, source, QStringLiteral("Step"))};
        QCOMPARE(save(*service, r), Outcome::saved);

        const auto loaded = service->loadRecipe(r, RecipeLoadStrategy::fullWithImages);
        // Both optionals must be filled before the loop dereferences them.
        QVERIFY(loaded && loaded->thumbnailData && loaded->instructions[0].imageData);
        for (const QByteArray &stored : {*loaded->thumbnailData, *loaded->instructions[0].imageData}) {
            QCOMPARE(stored == source, storedUnchanged);
            QCOMPARE(QImage::fromData(stored).size(), storedSize);
            if (!storedUnchanged)
                QVERIFY(stored.startsWith("\xFF\xD8")); // JPEG
        }
    }

    void aSaveThatChangesNothingSavesNothing()
    {
        auto service = loadedService();
        QVERIFY(service);
        Recipe r = full();
        // At 1600 x 1200 this is stored scaled down, to 1024 x 768, so the stored bytes differ
        // from those in the record. Saving the same large source again must still count as no
        // change.
        r.thumbnailData = picture(1600, 1200);
        QCOMPARE(save(*service, r), Outcome::saved);
        // Read after the first save, which itself raises the counter.
        const quint64 reloads = WidgetCenter::shared().reloadCount();
        QCOMPARE(save(*service, r), Outcome::unchanged);
        // As the editor hands it back after reading it with its pictures.
        const auto reloaded = service->loadRecipe(r, RecipeLoadStrategy::fullWithImages);
        QVERIFY(reloaded);
        // This record carries the scaled picture and children with new identifiers, so neither may
        // count as a change.
        QCOMPARE(save(*service, *reloaded), Outcome::unchanged);
        QCOMPARE(WidgetCenter::shared().reloadCount(), reloads);
    }

    void aSavedChangeReloadsTheWidgets()
    {
        auto service = loadedService();
        QVERIFY(service);
        const QString stamp = WidgetCenter::stampPath();
        // Removing the stamp first means that finding it afterwards shows this save wrote it.
        QFile::remove(stamp);
        const quint64 reloads = WidgetCenter::shared().reloadCount();
        QCOMPARE(save(*service, full()), Outcome::saved);
        // One save asks for one reload, however many rows it writes.
        QCOMPARE(WidgetCenter::shared().reloadCount(), reloads + 1);
        QVERIFY(QFile::exists(stamp));
    }

    void categoriesAreLinkedAndMissingOnesCreated()
    {
        auto service = loadedService();
        QVERIFY(service);
        const RecipeCategory stored = category(QStringLiteral("Stored"));
        const RecipeCategory smart = smartCategory(QStringLiteral("Quick"), CategoryPredicate());
        // These two go in directly, before any recipe is saved; the third category is deliberately
        // not stored.
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {stored, smart}, {}); }));
        const RecipeCategory unknown = category(QStringLiteral("Unknown"));
        Recipe r = recipe(QStringLiteral("Filed"));
        r.categoryList = {stored, unknown};
        QCOMPARE(save(*service, r), Outcome::saved);

        // The unknown category is a bare row at the recipe's position, with the record's name.
        {
            // The block ends the statement before the next save. It stops on a row, and SQLite
            // keeps a read open until such a statement is reset or finalized.
            SqliteStatement created = service->readContext()->database().prepare(QStringLiteral(
                "SELECT \"index\", name, imageInfo IS NULL, smartType IS NULL FROM CategoryEntity WHERE id = ?"));
            created.bind(1, StoreValues::uuidBytes(unknown.id));
            QCOMPARE(created.step(), SqliteStatement::Step::Row);
            // Positions count from 0, and the unknown category is second in categoryList.
            QCOMPARE(created.int64(0), 1);
            QCOMPARE(created.text(1), QStringLiteral("Unknown"));
            QCOMPARE(created.int64(2), 1);
            QCOMPARE(created.int64(3), 1);
        }
        QCOMPARE(rows(*service, QStringLiteral("RecipeCategoryList")), 2);
        // The smart-category link holds every smart category and nothing else.
        QCOMPARE(count(*service, QStringLiteral("SELECT count(*) FROM RecipeSmartCategoryList AS l JOIN "
                                                "CategoryEntity AS c ON c.pk = l.category WHERE c.smartType IS NOT NULL")),
            1);
        // One link in total and one link to a smart category together rule out a link to an
        // ordinary one.
        QCOMPARE(rows(*service, QStringLiteral("RecipeSmartCategoryList")), 1);

        // Filed out of one category: its link goes, the category stays.
        r.categoryList = {unknown};
        QCOMPARE(save(*service, r), Outcome::saved);
        QCOMPARE(rows(*service, QStringLiteral("RecipeCategoryList")), 1);
        // Stored, Quick and Unknown all remain, although only Unknown is still linked.
        QCOMPARE(rows(*service, QStringLiteral("CategoryEntity")), 3);
    }

    void updatesChangeOneFieldOfAStoredRecipe_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("open count") << QStringLiteral("openCount");
        QTest::newRow("favourite") << QStringLiteral("isFavorite");
        QTest::newRow("share slug") << QStringLiteral("shareSlug");
        // This name matches neither comparison in the test's last branch, so it selects an empty
        // slug.
        QTest::newRow("share slug cleared") << QStringLiteral("noShareSlug");
    }

    void updatesChangeOneFieldOfAStoredRecipe()
    {
        QFETCH(QString, field);
        auto service = loadedService(AppTarget::tests, false, QStringLiteral("Updated"));
        QVERIFY(service);
        const Recipe original = full();
        QCOMPARE(save(*service, original), Outcome::saved);
        Recipe changed = original;
        // The open count and favourite updates receive the whole record, so a differing name
        // reveals any update that writes more than its own field.
        changed.name = QStringLiteral("Not written by an update");
        // The open count update also sets the opened time to the present. The one second of slack
        // allows for a stored time with less precision.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        // An empty optional is unequal to any Outcome, so a write that yields no result fails the
        // check below.
        std::optional<Outcome> outcome;
        if (field == QLatin1String("openCount")) {
            changed.openCount = 4;
            outcome = awaitWrite([&](auto done) { service->updateRecipeOpenCount(changed, done); });
        } else if (field == QLatin1String("isFavorite")) {
            changed.isFavorite = false;
            outcome = awaitWrite([&](auto done) { service->updateRecipeFavoriteState(changed, done); });
        } else {
            changed.shareSlug = field == QLatin1String("shareSlug") ? std::optional(QStringLiteral("new")) : std::nullopt;
            outcome = awaitWrite([&](auto done) { service->updateShareSlug(changed.shareSlug, changed.id, done); });
        }
        QCOMPARE(outcome, Outcome::saved);
        // The first service has to end before the same store is opened again.
        service.reset();

        auto again = reopened(QStringLiteral("Updated"));
        QVERIFY(again);
        const auto loaded = again->loadRecipe(original, RecipeLoadStrategy::full);
        QVERIFY(loaded);
        QCOMPARE(loaded->name, original.name);
        QCOMPARE(loaded->openCount, changed.openCount);
        QCOMPARE(loaded->isFavorite, changed.isFavorite);
        QCOMPARE(loaded->shareSlug, changed.shareSlug);
        if (field == QLatin1String("openCount"))
            QVERIFY(loaded->opened >= before);
        else
            QCOMPARE(loaded->opened, original.opened);
    }

    // Updates and row actions on a recipe that another part of the program (or another
    // program) deleted meanwhile: nothing is saved and the recipe does not come back.
    void writesToARecipeDeletedMeanwhileDoNothing_data()
    {
        QTest::addColumn<QString>("write");
        QTest::newRow("open count") << QStringLiteral("openCount");
        QTest::newRow("favourite") << QStringLiteral("isFavorite");
        QTest::newRow("share slug") << QStringLiteral("shareSlug");
        // A plain save inserts a recipe that is not stored, as the first save in each test shows;
        // updateOnly must not.
        QTest::newRow("row action save") << QStringLiteral("updateOnly");
    }

    void writesToARecipeDeletedMeanwhileDoNothing()
    {
        QFETCH(QString, write);
        auto service = loadedService();
        QVERIFY(service);
        Recipe r = full();
        QCOMPARE(save(*service, r), Outcome::saved);
        QCOMPARE(service->deleteRecipe(r), Outcome::saved);
        // Taken after the save and the delete, so only the late write could move it.
        const quint64 reloads = WidgetCenter::shared().reloadCount();

        // The flag is flipped so that an unchanged result for the favourite and row action writes
        // cannot be put down to equal values.
        r.isFavorite = !r.isFavorite;
        std::optional<Outcome> outcome;
        if (write == QLatin1String("openCount"))
            outcome = awaitWrite([&](auto done) { service->updateRecipeOpenCount(r, done); });
        else if (write == QLatin1String("isFavorite"))
            outcome = awaitWrite([&](auto done) { service->updateRecipeFavoriteState(r, done); });
        else if (write == QLatin1String("shareSlug"))
            outcome = awaitWrite([&](auto done) { service->updateShareSlug(QStringLiteral("x"), r.id, done); });
        else
            outcome = save(*service, r, false, RecipeWriter::Mode::updateOnly);
        // A missing recipe is reported as unchanged, not as failed.
        QCOMPARE(outcome, Outcome::unchanged);
        QCOMPARE(rows(*service, QStringLiteral("RecipeEntity")), 0);
        QCOMPARE(WidgetCenter::shared().reloadCount(), reloads);
    }

    void deletingRemovesTheRecipeAndEverythingItHolds()
    {
        auto service = loadedService();
        QVERIFY(service);
        const RecipeCategory kept = category(QStringLiteral("Kept"));
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {kept}, {}); }));
        Recipe r = full();
        r.categoryList = {kept};
        const Recipe other = recipe(QStringLiteral("Other"));
        QCOMPARE(save(*service, r), Outcome::saved);
        QCOMPARE(save(*service, other), Outcome::saved);

        QCOMPARE(service->deleteRecipe(r), Outcome::saved);
        QCOMPARE(service->loadRecipe(r, RecipeLoadStrategy::full), std::nullopt);
        QVERIFY(service->loadRecipe(other, RecipeLoadStrategy::full));
        // The whole tables can be expected empty because the other recipe brings no sections,
        // steps or pictures.
        QCOMPARE(rows(*service, QStringLiteral("IngredientSectionEntity")), 0);
        QCOMPARE(rows(*service, QStringLiteral("InstructionEntity")), 0);
        QCOMPARE(rows(*service, QStringLiteral("ImageEntity")), 0);
        QCOMPARE(rows(*service, QStringLiteral("RecipeCategoryList")), 0);
        // Deleting removes the link to the category but not the category, which other recipes may
        // use.
        QCOMPARE(rows(*service, QStringLiteral("CategoryEntity")), 1);

        const quint64 reloads = WidgetCenter::shared().reloadCount();
        // A second delete finds no row, so it reports unchanged and triggers no reload.
        QCOMPARE(service->deleteRecipe(r), Outcome::unchanged);
        QCOMPARE(WidgetCenter::shared().reloadCount(), reloads);
    }

    void writesBeforeTheStoreIsLoadedFail()
    {
        // Constructed directly instead of through loadedService(), so no store has been loaded.
        // Failed must stay distinct from unchanged, which means the store was reached and had
        // nothing to do.
        CoreDataService service(AppTarget::tests);
        const Recipe r = full();
        QCOMPARE(save(service, r), Outcome::failed);
        QCOMPARE(service.deleteRecipe(r), Outcome::failed);
    }
};

// Supplies main() with an application object and runs the slots. The moc output is included below
// because a Q_OBJECT class defined in a source file needs its meta-object code in the same unit.
QTEST_MAIN(tst_RecipeWrites)
#include "tst_RecipeWrites.moc"
