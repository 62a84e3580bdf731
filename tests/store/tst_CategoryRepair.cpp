/*
 * Each test opens a loaded store from the shared fixture, puts category rows into a damaged or
 * duplicated state, runs the repair inside a write, and reads the table back with plain SQL. Rows
 * are mostly inserted by SQL, not through the service, so that they can hold states such as a null
 * name or two rows with one identifier. The checks cover filled-in colours and pictures, the added
 * uncategorised row and the folding of duplicates. A second run on a repaired store is also
 * checked to add nothing.
 */
#include "StoreWrites.h"

#include "Data/CoreData/CategoryRepair.h"

using namespace StoreFixture;
using namespace StoreWrites;

class tst_CategoryRepair : public QObject
{
    Q_OBJECT

private:
    // Runs the repair in the write helper's transaction block and passes its result on, so a test
    // can wrap the call in QVERIFY.
    static bool repair(CoreDataService &service)
    {
        return write(service, [](SqliteDatabase &db) { return CategoryRepair(db).run(); });
    }

    static bool exec(CoreDataService &service, const QString &sql)
    {
        return write(service, [&](SqliteDatabase &db) { return db.exec(sql); });
    }

private slots:
    // Rows without colour or picture get those of the default category of their name,
    // or the default colour and picture; present values stay.
    void fillsMissingColoursAndPictures_data()
    {
        // One built-in category supplies both the name that is inserted and the colour and picture
        // that are expected, so the case holds if the defaults change.
        const RecipeCategory soups = RecipeCategory::defaultCategories().at(2);
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<qint64>("colour");
        QTest::addColumn<QVariant>("image");
        QTest::addColumn<qint64>("expectedColour");
        QTest::addColumn<QVariant>("expectedImage");
        QTest::newRow("named like a default") << QVariant(soups.name) << qint64(0) << QVariant() << qint64(soups.colorHex)
                                              << QVariant(soups.image.toJSON());
        QTest::newRow("named like no default")
            << QVariant(QStringLiteral("Grandma's")) << qint64(0) << QVariant() << qint64(0xEA8D32)
            << QVariant(RecipeCategory::defaultCategoryImage().toJSON());
        QTest::newRow("a colour but no picture")
            << QVariant(QStringLiteral("Mine")) << qint64(0x123456) << QVariant() << qint64(0x123456)
            << QVariant(RecipeCategory::defaultCategoryImage().toJSON());
        QTest::newRow("a picture but no colour")
            << QVariant(QStringLiteral("Mine")) << qint64(0) << QVariant(QStringLiteral("{\"emoji\":{\"_0\":\"🍕\"}}"))
            << qint64(0xEA8D32) << QVariant(QStringLiteral("{\"emoji\":{\"_0\":\"🍕\"}}"));
        // Without a name there is nothing to look up, and the row is left as it was: colour 0 and
        // a null picture, not the default pair.
        QTest::newRow("unnamed") << QVariant() << qint64(0) << QVariant() << qint64(0) << QVariant();
    }

    void fillsMissingColoursAndPictures()
    {
        QFETCH(QVariant, name);
        QFETCH(qint64, colour);
        QFETCH(QVariant, image);
        QFETCH(qint64, expectedColour);
        QFETCH(QVariant, expectedImage);
        auto service = loadedService();
        QVERIFY(service);
        QVERIFY(write(*service, [&](SqliteDatabase &db) {
            SqliteStatement insert = db.prepare(QStringLiteral(
                "INSERT INTO CategoryEntity(id, name, colorHex, imageInfo) VALUES (randomblob(16), ?, ?, ?)"));
            // Null is bound explicitly, because an empty string would be a present value and would
            // test something else.
            insert.bindAll({name.isNull() ? SqlValue(nullptr) : SqlValue(name.toString()), colour,
                image.isNull() ? SqlValue(nullptr) : SqlValue(image.toString())});
            return insert.run();
        }));
        QVERIFY(repair(*service));
        // The inserted row has no smartType, while the uncategorised row that the repair adds to a
        // non-empty table has one. The condition therefore picks out the row under test.
        SqliteStatement row = service->readContext()->database().prepare(
            QStringLiteral("SELECT colorHex, imageInfo FROM CategoryEntity WHERE smartType IS NULL"));
        QCOMPARE(row.step(), SqliteStatement::Step::Row);
        QCOMPARE(row.int64(0), expectedColour);
        // A null column becomes an invalid QVariant, which is what the "unnamed" case expects;
        // text() alone could not tell null from empty.
        QCOMPARE(row.isNull(1) ? QVariant() : QVariant(row.text(1)), expectedImage);
    }

    void addsTheUncategorisedRowLastOnlyToAStoreWithCategories()
    {
        auto service = loadedService();
        QVERIFY(service);
        QVERIFY(repair(*service));
        // With no categories at all the repair succeeds but adds nothing, so an empty store stays
        // empty.
        QCOMPARE(rows(*service, QStringLiteral("CategoryEntity")), 0);

        QCOMPARE(service->replaceCategoryList({category(QStringLiteral("A")), category(QStringLiteral("B"))}),
            Outcome::saved);
        QVERIFY(repair(*service));
        SqliteStatement row = service->readContext()->database().prepare(
            QStringLiteral("SELECT \"index\", smartType FROM CategoryEntity WHERE id = ?"));
        row.bind(1, StoreValues::uuidBytes(RecipeCategory::noCategory().id));
        QCOMPARE(row.step(), SqliteStatement::Step::Row);
        // A and B hold the indexes 0 and 1, so the added row comes after them at 2.
        QCOMPARE(row.int64(0), 2);
        QCOMPARE(row.text(1), *RecipeCategory::noCategory().smartType);
        // Resetting ends this statement's read before the next repair writes to the same store.
        row.reset();
        QVERIFY(repair(*service));
        // The second repair finds the uncategorised row already there: A, B and that row make
        // three, not four.
        QCOMPARE(rows(*service, QStringLiteral("CategoryEntity")), 3);
    }

    // Duplicates of one kind fold into the row with the lowest index (then the oldest),
    // which takes over their recipes; a plain and a smart category never fold.
    void mergesDuplicatesOfOneKind()
    {
        auto service = loadedService();
        QVERIFY(service);
        const Recipe first = recipe(QStringLiteral("First"));
        const Recipe second = recipe(QStringLiteral("Second"));
        QCOMPARE(save(*service, first), Outcome::saved);
        QCOMPARE(save(*service, second), Outcome::saved);
        // Rows 10 and 11 share an identifier, and 12 shares only their name. Rows 13 and 14 share
        // a name, 15 and 16 an identifier, but in each of these pairs one is plain and the other
        // smart. The keys are fixed so that the recipe links below and the checks can name them.
        QVERIFY(exec(*service, QStringLiteral(
            "INSERT INTO CategoryEntity(pk, id, name, colorHex, imageInfo, \"index\") VALUES "
            "(10, x'0000000000000000000000000000000A', 'Soup', 1, '{}', 5), "
            "(11, x'0000000000000000000000000000000A', 'Soup', 1, '{}', 2), "
            "(12, x'0000000000000000000000000000000B', 'Soup', 1, '{}', 9), "
            "(13, x'0000000000000000000000000000000C', 'Quick', 1, '{}', 0);"
            "INSERT INTO CategoryEntity(pk, id, name, colorHex, imageInfo, smartType, \"index\") VALUES "
            "(14, x'0000000000000000000000000000000D', 'Quick', 1, '{}', 'dev.tolmerin.Hearthwise.SmartCategory.custom', 1), "
            "(16, x'0000000000000000000000000000000E', 'Mixed', 1, '{}', 'dev.tolmerin.Hearthwise.SmartCategory.custom', 0);"
            "INSERT INTO CategoryEntity(pk, id, name, colorHex, imageInfo, \"index\") VALUES "
            "(15, x'0000000000000000000000000000000E', 'Mixed', 1, '{}', 3);"
            "INSERT INTO RecipeCategoryList(recipe, category) SELECT pk, 10 FROM RecipeEntity WHERE name = 'First';"
            "INSERT INTO RecipeCategoryList(recipe, category) SELECT pk, 12 FROM RecipeEntity WHERE name = 'Second';")));
        QVERIFY(repair(*service));

        QList<qint64> keys;
        // The range limits the check to the rows inserted above, whatever else the repair adds to
        // the table.
        SqliteStatement remaining = service->readContext()->database().prepare(
            QStringLiteral("SELECT pk FROM CategoryEntity WHERE pk BETWEEN 10 AND 16 ORDER BY pk"));
        QVERIFY(!remaining.forEachRow([&](const SqliteStatement &row) { keys << row.int64(0); }));
        // 11 stays (lowest index of the identifier), takes 10's recipe and, by name, 12's.
        QCOMPARE(keys, (QList<qint64>{11, 13, 14, 15, 16}));
        // The recipes were filed under 10 and 12, both now gone; two links on 11 show that neither
        // recipe lost its category in the fold.
        QCOMPARE(count(*service, QStringLiteral("SELECT count(*) FROM RecipeCategoryList WHERE category = 11")), 2);
    }
};

QTEST_MAIN(tst_CategoryRepair)
#include "tst_CategoryRepair.moc"
