/*
 * Category lists are written through the service and then checked both through its own reads and
 * directly in the tables, since a read can hide what a row really holds. The tests cover order,
 * in-place updates, the outcome of a write that changes nothing, what each kind of category
 * stores, and which missing categories a whole-list write may delete. Deletion depends on the list
 * the caller says it has read, so several tests use a second service or a second reader on the
 * same store. Donated interactions are kept in a JSON file, which the helpers at the top write and
 * read.
 */
#include "StoreWrites.h"

#include "Coding/UuidText.h"
#include "Data/CoreData/ListProvider.h"
#include "Intents/InteractionDonations.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "Widgets/WidgetCenter.h"

using namespace StoreFixture;
using namespace StoreWrites;

namespace {

// Donations as the intents stand-in keeps them.
void donate(const QStringList &identifiers)
{
    // Replaces the whole file, so earlier donations do not carry over. Each entry holds just an
    // identifier, the one field that donated() reads back.
    QJsonArray donations;
    for (const QString &identifier : identifiers)
        donations.append(QJsonObject{{QStringLiteral("identifier"), identifier}});
    // Opening a file for writing does not create its directory, so the path is made first.
    QDir().mkpath(QFileInfo(InteractionDonations::filePath()).absolutePath());
    QFile file(InteractionDonations::filePath());
    // On failure QVERIFY returns without a value, so this helper has to stay void.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(donations).toJson());
}

// Lists the identifiers still in the donations file, in file order. A file that cannot be opened
// counts as no donations.
QStringList donated()
{
    QFile file(InteractionDonations::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList identifiers;
    for (const QJsonValue &donation : QJsonDocument::fromJson(file.readAll()).array())
        identifiers << donation.toObject().value(QStringLiteral("identifier")).toString();
    return identifiers;
}

} // namespace

class tst_CategoryWrites : public QObject
{
    Q_OBJECT

private:
    // Turns the service's callback-style load into a plain return value by waiting for it. If no
    // result arrives the list is empty, which a test sees as missing categories and not as a load
    // error.
    static QList<RecipeCategory> stored(CoreDataService &service)
    {
        return await<QList<RecipeCategory>>([&](auto done) { service.loadAllCategoryList(done); })
            .value_or(QList<RecipeCategory>());
    }

    // The stored categories without the two static ones every read appends.
    static QStringList storedNames(CoreDataService &service)
    {
        QStringList names;
        for (const RecipeCategory &category : stored(service)) {
            if (!category.isStatic())
                names << category.name;
        }
        return names;
    }

    // Reads one category straight from its table, past the service's own decoding. The values are,
    // by position: 0 index, 1 hidden, 2 name, 3 colour, 4 picture, 5 smart type, 6 whether rules
    // are stored (0 or 1), 7 the number of recipes linked to it as a smart category. The list is
    // empty when no row has this identifier.
    static QVariantList row(CoreDataService &service, const QUuid &id)
    {
        SqliteStatement statement = service.readContext()->database().prepare(QStringLiteral(
            "SELECT \"index\", isHidden, name, colorHex, imageInfo, smartType, smartPredicate IS NOT NULL, "
            "(SELECT count(*) FROM RecipeSmartCategoryList WHERE category = c.pk) FROM CategoryEntity AS c WHERE id = ?"));
        statement.bind(1, StoreValues::uuidBytes(id));
        if (statement.step() != SqliteStatement::Step::Row)
            return {};
        QVariantList values;
        // The bound has to match the eight selected columns. Values are taken as text and
        // converted by the caller, and null stays an invalid QVariant so that isNull() can be
        // tested.
        for (int column = 0; column < 8; ++column)
            values << (statement.isNull(column) ? QVariant() : QVariant(statement.text(column)));
        return values;
    }

private slots:
    void writesTheListInItsOrder()
    {
        auto service = loadedService();
        QVERIFY(service);
        RecipeCategory soups = category(QStringLiteral("Soups"));
        RecipeCategory cakes = category(QStringLiteral("Cakes"));
        QCOMPARE(service->replaceCategoryList({soups, cakes}), Outcome::saved);
        QCOMPARE(storedNames(*service), (QStringList{QStringLiteral("Soups"), QStringLiteral("Cakes")}));

        // Moved, renamed and recoloured: the same rows, updated in place, keep their recipes.
        Recipe filed = recipe(QStringLiteral("Borscht"));
        // The recipe is filed before the category changes, so its link can show later whether the
        // row survived or was replaced.
        filed.categoryList = {soups};
        QCOMPARE(save(*service, filed), Outcome::saved);
        soups.name = QStringLiteral("Hot soups");
        soups.colorHex = 0x112233;
        soups.image = RecipeCategory::ImageKind::systemImage(QStringLiteral("flame"));
        soups.isHidden = true;
        QCOMPARE(service->replaceCategoryList({cakes, soups}), Outcome::saved);
        QCOMPARE(storedNames(*service), (QStringList{QStringLiteral("Cakes"), QStringLiteral("Hot soups")}));
        // Still two rows: the move and the rename neither inserted a new row nor left an old one
        // behind.
        QCOMPARE(rows(*service, QStringLiteral("CategoryEntity")), 2);
        const QVariantList soupsRow = row(*service, soups.id);
        // Soups was written first at 0 and is now second, at 1.
        QCOMPARE(soupsRow[0].toInt(), 1);
        QCOMPARE(soupsRow[1].toInt(), 1);
        QCOMPARE(soupsRow[3].toLongLong(), 0x112233);
        QCOMPARE(soupsRow[4].toString(), soups.image.toJSON());
        // Loading the recipe again follows the stored link, so finding the new name proves that
        // the link still points to the same row.
        const auto loaded = service->loadRecipe(filed, RecipeLoadStrategy::full);
        QVERIFY(loaded);
        QCOMPARE(loaded->categoryList.size(), 1);
        QCOMPARE(loaded->categoryList[0].name, QStringLiteral("Hot soups"));
    }

    void anUnchangedListSavesNothing()
    {
        auto service = loadedService();
        QVERIFY(service);
        const QList<RecipeCategory> list = {category(QStringLiteral("A")), category(QStringLiteral("B"))};
        QCOMPARE(service->replaceCategoryList(list), Outcome::saved);
        // The count is taken after the first, real save, so that only reloads caused by the two
        // repeated writes would show up.
        const quint64 reloads = WidgetCenter::shared().reloadCount();
        QCOMPARE(service->replaceCategoryList(list), Outcome::unchanged);
        // Position 1 is where B already stands, so the single-category write has nothing to change
        // either.
        QCOMPARE(service->replaceCategory(list[1], 1), Outcome::unchanged);
        QCOMPARE(WidgetCenter::shared().reloadCount(), reloads);
    }

    // What each kind of category keeps in its row.
    void eachKindStoresWhatItOwns()
    {
        auto service = loadedService();
        QVERIFY(service);
        // The recipe is stored before the smart categories, so the links counted below must be
        // made by the category write itself.
        const Recipe existing = recipe(QStringLiteral("Existing"));
        QCOMPARE(save(*service, existing), Outcome::saved);
        const CategoryPredicate rules(std::nullopt, std::nullopt, QueryPredicate::CompoundType::and_, true);
        const RecipeCategory smart = smartCategory(QStringLiteral("Favourites of mine"), rules);
        const RecipeCategory favourite = RecipeCategory::favorite();
        QCOMPARE(service->replaceCategoryList({favourite, smart}), Outcome::saved);

        const QVariantList staticRow = row(*service, favourite.id);
        QCOMPARE(staticRow[0].toInt(), 0);
        QVERIFY(staticRow[2].isNull()); // no name, colour, picture or rules of its own
        QCOMPARE(staticRow[3].toInt(), 0);
        QVERIFY(staticRow[4].isNull());
        QCOMPARE(staticRow[5].toString(), *favourite.smartType);
        QCOMPARE(staticRow[6].toInt(), 0);
        QCOMPARE(staticRow[7].toInt(), 1); // linked to every stored recipe

        const QVariantList smartRow = row(*service, smart.id);
        QCOMPARE(smartRow[2].toString(), smart.name);
        QCOMPARE(smartRow[5].toString(), RecipeCategory::defaultSmartCategoryType());
        QCOMPARE(smartRow[6].toInt(), 1);
        QCOMPARE(smartRow[7].toInt(), 1);

        // Without rules a user-made smart category keeps the stored ones.
        RecipeCategory withoutRules = smart;
        // The category is sent with its rules missing but a new name, so the write has something
        // to save while the rules must come from the row.
        withoutRules.smartPredicate.reset();
        withoutRules.name = QStringLiteral("Renamed");
        QCOMPARE(service->replaceCategory(withoutRules, 1), Outcome::saved);
        QCOMPARE(row(*service, smart.id)[6].toInt(), 1);
        bool found = false;
        // Column 6 tells only that some rules are stored; reading the category back shows that
        // they still equal the ones first written.
        for (const RecipeCategory &category : stored(*service)) {
            if (category.id == smart.id) {
                found = true;
                QCOMPARE(category.name, QStringLiteral("Renamed"));
                QCOMPARE(category.smartPredicate, smart.smartPredicate);
            }
        }
        QVERIFY(found);
    }

    // The list has the positions 0, 1 and 2, with one category at both 0 and 2. It gets a single
    // row, and the later position wins, so the store holds two rows and the index 2.
    void theSameCategoryTwiceEndsAtItsLaterPosition()
    {
        auto service = loadedService();
        QVERIFY(service);
        const RecipeCategory twice = category(QStringLiteral("Twice"));
        QCOMPARE(service->replaceCategoryList({twice, category(QStringLiteral("Between")), twice}), Outcome::saved);
        QCOMPARE(rows(*service, QStringLiteral("CategoryEntity")), 2);
        QCOMPARE(row(*service, twice.id)[0].toInt(), 2);
    }

    void replacingOneCategoryLeavesTheOthers()
    {
        auto service = loadedService();
        QVERIFY(service);
        const RecipeCategory first = category(QStringLiteral("First"));
        QCOMPARE(service->replaceCategoryList({first}), Outcome::saved);
        const RecipeCategory added = category(QStringLiteral("Added"));
        QCOMPARE(service->replaceCategory(added, 0), Outcome::saved);
        QCOMPARE(row(*service, added.id)[0].toInt(), 0);
        // Writing one category at position 0 does not shift the others, so two rows may share an
        // index until a whole list is written.
        QCOMPARE(row(*service, first.id)[0].toInt(), 0);
        QCOMPARE(rows(*service, QStringLiteral("CategoryEntity")), 2);
    }

    // A category missing from the list is deleted only when the caller could have seen
    // it; one the caller removed goes, with the interactions donated for it.
    void deletesOnlyWhatTheCallerRemoved_data()
    {
        // The columns say whether the service loads its categories first, whether the write names
        // a read list, and whether the missing category should then be gone.
        QTest::addColumn<bool>("readFirst");
        QTest::addColumn<bool>("withReadList");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("read by this service, but no read list named") << true << false << false;
        // Having handed the categories out is not enough for the service to delete them: without a
        // read list it cannot tell a removal from a category the caller does not know of.
        QTest::newRow("removed from the caller's read list") << true << true << true;
        QTest::newRow("never handed out") << false << false << false;
        // A read list is given but does not contain the category, so its absence from the new list
        // says nothing about removal.
        QTest::newRow("not in the caller's (empty) read list") << false << true << false;
    }

    void deletesOnlyWhatTheCallerRemoved()
    {
        QFETCH(bool, readFirst);
        QFETCH(bool, withReadList);
        QFETCH(bool, deleted);
        // Each data row gets a store name of its own, so no row starts with what an earlier one
        // left, and the same name lets a second service open the same store.
        const QString store = QStringLiteral("Deleting") + QTest::currentDataTag();
        auto writer = loadedService(AppTarget::tests, false, store);
        QVERIFY(writer);
        const RecipeCategory kept = category(QStringLiteral("Kept"));
        const RecipeCategory removed = category(QStringLiteral("Removed"));
        QCOMPARE(writer->replaceCategoryList({kept, removed}), Outcome::saved);
        // Both categories get a donation, so the test can tell the removal of one from a clearing
        // of the whole file.
        donate({UuidText::toText(removed.id), UuidText::toText(kept.id)});

        // Another part of the system wrote the list; this service only reads it.
        auto service = reopened(store);
        // A newly opened service has not yet handed out any categories, unlike the writer, so
        // readFirst alone decides what it has read.
        QVERIFY(service);
        QList<RecipeCategory> readList;
        if (readFirst)
            readList = stored(*service);
        const auto outcome = withReadList ? service->replaceCategoryList({kept}, readList)
                                          : service->replaceCategoryList({kept});
        // Kept is already stored at position 0 with the same content. A deletion is therefore the
        // only thing that could be saved, and without one the outcome is unchanged.
        QCOMPARE(outcome, deleted ? Outcome::saved : Outcome::unchanged);
        QCOMPARE(storedNames(*service).contains(QStringLiteral("Removed")), !deleted);
        QVERIFY(storedNames(*service).contains(QStringLiteral("Kept")));
        if (deleted) {
            // The donation may go some time after the write has returned, so the check is repeated
            // until it holds or times out.
            QTRY_VERIFY(!donated().contains(UuidText::toText(removed.id)));
            QVERIFY(donated().contains(UuidText::toText(kept.id)));
        } else {
            // A wrong removal could also come late; the short wait gives it time to show before
            // the donation is checked.
            QTest::qWait(50);
            QVERIFY(donated().contains(UuidText::toText(removed.id)));
        }
    }

    // Two screens read the same service: the first read its list before a category was
    // added elsewhere, and only the second was handed the new one. The first's whole-list
    // write removes what it left out of its own read, never what only the other saw.
    void aStaleListNeverDeletesWhatAnotherReaderSaw_data()
    {
        QTest::addColumn<bool>("withReadList");
        QTest::newRow("the stale caller names its read list") << true;
        QTest::newRow("the stale caller names no read list") << false;
    }

    void aStaleListNeverDeletesWhatAnotherReaderSaw()
    {
        QFETCH(bool, withReadList);
        auto service = loadedService(AppTarget::tests, false, QStringLiteral("TwoReaders") + QTest::currentDataTag());
        QVERIFY(service);
        const RecipeCategory kept = category(QStringLiteral("Kept"));
        const RecipeCategory removed = category(QStringLiteral("Removed"));
        QCOMPARE(service->replaceCategoryList({kept, removed}), Outcome::saved);
        // This list is taken before the third category exists, so it names Kept and Removed but
        // not the one added next.
        const QList<RecipeCategory> staleRead = stored(*service);

        // The row is inserted directly into the database and not through replaceCategoryList, so
        // the stale caller has no part in it.
        QVERIFY(write(*service, [](SqliteDatabase &database) {
            return insert(database, {category(QStringLiteral("Added elsewhere"))}, {});
        }));
        ListProvider<RecipeCategory> otherReader(service.get(),
            {SortDescriptor{QStringLiteral("index"), true}}, std::nullopt);
        // Three entries mean that the provider has fetched the added category, so by now the
        // service has handed it to a reader other than the stale caller.
        QTRY_COMPARE_WITH_TIMEOUT(otherReader.list().size(), 3, 20000);

        const auto outcome = withReadList ? service->replaceCategoryList({kept}, staleRead)
                                          : service->replaceCategoryList({kept});
        // Either saved or unchanged is accepted, because only the case with a read list has a row
        // to delete.
        QVERIFY(outcome != Outcome::failed);
        const QStringList names = storedNames(*service);
        QVERIFY(names.contains(QStringLiteral("Added elsewhere")));
        QVERIFY(names.contains(QStringLiteral("Kept")));
        // Removed is in the stale list, so naming that list deletes it. Without the list it stays,
        // just as the category added elsewhere does in both cases.
        QCOMPARE(names.contains(QStringLiteral("Removed")), !withReadList);
    }

    void anEmptyListNeverDeletesStaticCategories()
    {
        auto service = loadedService();
        QVERIFY(service);
        const RecipeCategory plain = category(QStringLiteral("Plain"));
        QCOMPARE(service->replaceCategoryList({RecipeCategory::noCategory(), plain}), Outcome::saved);
        // The read list names both stored categories, so what protects the static one is its kind
        // and not a gap in what the caller has read.
        const QList<RecipeCategory> readList = stored(*service);
        QCOMPARE(service->replaceCategoryList({}, readList), Outcome::saved);
        // Plain was in the read list and is deleted; the one row left is the uncategorised
        // category.
        QCOMPARE(rows(*service, QStringLiteral("CategoryEntity")), 1);
        QVERIFY(!row(*service, RecipeCategory::noCategory().id).isEmpty());
    }

    // The valid category comes first in the list, so a write that stopped at the broken one
    // without undoing its work would leave one row. Zero rows shows that the list is stored as a
    // whole or not at all.
    void aRuleThatCannotBeStoredFailsTheWholeWrite()
    {
        auto service = loadedService();
        QVERIFY(service);
        const RecipeCategory first = category(QStringLiteral("First"));
        // The infinite cook time is what makes these rules impossible to store.
        const CategoryPredicate rules(std::nullopt, std::nullopt, QueryPredicate::CompoundType::and_, std::nullopt,
            std::nullopt, std::nullopt,
            CategoryPredicate::Filters::CookTime::from(std::numeric_limits<double>::infinity()));
        const RecipeCategory broken = smartCategory(QStringLiteral("Broken"), rules);
        QCOMPARE(service->replaceCategoryList({first, broken}), Outcome::failed);
        QCOMPARE(rows(*service, QStringLiteral("CategoryEntity")), 0);
    }
};

QTEST_MAIN(tst_CategoryWrites)
#include "tst_CategoryWrites.moc"
