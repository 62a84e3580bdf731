/*
 * Runs the widget's provider against a real store that the app's side has filled, and checks the
 * entries it makes. A writing service stores three categories and twelve soups once, before the
 * provider exists; after that the tests read through the provider's callbacks or its placeholder.
 * They cover how many recipes a family gets, in which order, with which pictures, and what comes
 * out when the category cannot be found. Saved sorts live in the shared defaults and outlast a
 * test, so the test that sets one clears it again.
 */
#include "Provider/Provider.h"
#include "Provider/WidgetImage.h"

#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/PersistentContainer.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Settings/UserDefault.h"
#include "Settings/UserDefaults.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

using namespace Widgets;

namespace {

// The content is one flat colour because the tests look only at the size of what comes out.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// `createdDay` counts days from the reference date, and the cooking time is stored in seconds: 60
// minutes become 3600. The picture is 600 by 300, larger than a widget's thumbnail, so it has to
// be scaled.
Recipe recipe(const QString &name, int createdDay, int cookingMinutes, bool withPicture = true)
{
    Recipe recipe;
    recipe.id = QUuid::createUuid();
    recipe.name = name;
    recipe.created = ReferenceDate::epoch().addDays(createdDay);
    recipe.modified = recipe.created;
    recipe.opened = ReferenceDate::distantPast();
    recipe.cookingTime = cookingMinutes * 60;
    if (withPicture)
        recipe.thumbnailData = png(600, 300);
    return recipe;
}

// With a predicate this makes a smart category, otherwise a plain one. Each call draws a new id,
// so a category has to be kept and reused to be found again.
RecipeCategory category(const QString &name, const std::optional<CategoryPredicate> &predicate = std::nullopt)
{
    if (predicate)
        return RecipeCategory(QUuid::createUuid(), RecipeCategory::defaultSmartCategoryType(), name, 0xEA8D32,
            RecipeCategory::defaultCategoryImage(), false, 0, *predicate);
    return RecipeCategory(QUuid::createUuid(), name, 0xEA8D32, RecipeCategory::defaultCategoryImage(), false, 0);
}

// The identifier is passed on unchecked, so tests can also choose by text that is not an id.
CategorySelectionIntent chosen(const QString &identifier)
{
    return CategorySelectionIntent{Category{identifier, identifier, std::nullopt, identifier, 0}};
}

QStringList names(const CategoryRecipesEntry &entry)
{
    QStringList list;
    for (const RecipeViewModel &recipe : entry.recipes)
        list << recipe.name;
    return list;
}

} // namespace

class tst_WidgetProvider : public QObject
{
    Q_OBJECT

    // The widget only reads the store, so the app's side writes what it shows.
    std::unique_ptr<CoreDataService> writer;
    // Created in initTestCase, after the app's side has stored everything.
    std::unique_ptr<Provider> provider;
    // The service that the resolver hands out once the provider exists. It is read-only, unlike
    // `writer`.
    std::shared_ptr<CoreDataService> store;
    // The ids are drawn when the test object is built, so the store, the data rows and the tests
    // all mean the same categories.
    RecipeCategory soups = category(QStringLiteral("Soups"));
    RecipeCategory empty = category(QStringLiteral("Nothing yet"));
    // The rule has no conditions, just a sort by cooking time, shortest first. It is there to be
    // told apart from the order by name.
    RecipeCategory quick = category(QStringLiteral("Quick"),
        CategoryPredicate(std::nullopt, Sort(Sort::Kind::cookingTime, true), QueryPredicate::CompoundType::and_, {}));

    // Turns the provider's callback into a return value, with the event loop running until the
    // entry arrives.
    CategoryRecipesEntry snapshot(const CategorySelectionIntent &configuration, WidgetFamily family)
    {
        std::optional<CategoryRecipesEntry> result;
        provider->getSnapshot(configuration, family, [&](const CategoryRecipesEntry &entry) { result = entry; });
        // The macro leaves its function with a plain return when it fails, which would not compile
        // in one that returns an entry. Inside the lambda it records the failure and execution
        // goes on below.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000); }();
        // After a timeout the caller gets an entry without category or recipes, so its own checks
        // fail in the ordinary way.
        return result.value_or(CategoryRecipesEntry{});
    }

private slots:
    void initTestCase()
    {
        writer = std::make_unique<CoreDataService>(AppTarget::app);
        writer->setupNewPersistentContainer(false, false);
        // Loading goes on in the background, and the categories can be stored only when it is
        // done.
        QTRY_COMPARE_WITH_TIMEOUT(writer->loadState(), CoreDataService::LoadState::loaded, 20000);
        QCOMPARE(writer->replaceCategoryList({soups, empty, quick}), CoreDataService::WriteOutcome::saved);
        // Twelve soups: more than any family shows. The names run against the cooking
        // times and the creation dates, so each sort gives another order.
        for (int i = 0; i < 12; ++i) {
            // Soup A is from day 0, takes 60 minutes and has no picture; Soup L is from day 11 and
            // takes 49. Shortest first and newest first therefore both begin with L, and the order
            // by name begins with A.
            Recipe soup = recipe(QStringLiteral("Soup %1").arg(QChar(u'A' + i)), i, 60 - i, i != 0);
            soup.categoryList = {soups, quick};
            std::optional<CoreDataService::WriteOutcome> outcome;
            writer->saveRecipe(soup, true, [&](auto done) { outcome = done; });
            // The callback writes to a variable of this loop round, so each save has to answer
            // before the next one begins.
            QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
            QCOMPARE(*outcome, CoreDataService::WriteOutcome::saved);
        }
        provider = std::make_unique<Provider>();
        store = MainDependenciesResolver::instance().resolve<CoreDataService>();
        // The widget's service loads in the background too; the tests may ask for entries only
        // after this.
        QTRY_COMPARE_WITH_TIMEOUT(store->loadState(), CoreDataService::LoadState::loaded, 20000);
        QVERIFY(store->persistentContainer()->isReadOnly());
    }

    // The widget's connection reads only: a write through it is refused, and the
    // store keeps what the app wrote.
    void theWidgetsStoreWritesNothing()
    {
        // Had this gone through, the list would have lost the other two categories, which later
        // tests need.
        QVERIFY(store->replaceCategoryList({soups}) != CoreDataService::WriteOutcome::saved);
        const CategoryRecipesEntry entry = snapshot(chosen(UuidText::toText(soups.id)), WidgetFamily::systemSmall);
        QCOMPARE(entry.recipes.size(), 3);
    }

    void placeholderShowsTheFamilysCount_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("count");
        // The largest count, 10, is still below the twelve soups stored, so in the tests with real
        // recipes it is the family that sets the limit.
        QTest::newRow("small") << "small" << 3;
        QTest::newRow("medium") << "medium" << 3;
        QTest::newRow("large") << "large" << 6;
        QTest::newRow("extra large") << "extraLarge" << 10;
        QTest::newRow("accessory") << "accessoryRectangular" << 3;
    }

    void placeholderShowsTheFamilysCount()
    {
        QFETCH(QString, family);
        QFETCH(int, count);
        const CategoryRecipesEntry entry = provider->placeholder(*familyFromName(family));
        QCOMPARE(entry.category->id, RecipeCategory::favorite().id);
        QCOMPARE(entry.recipes.size(), count);
        // The made-up recipes are numbered from zero: a count of 6 ends with "Recipe 5".
        QCOMPARE(entry.recipes.first().name, QStringLiteral("Recipe 0"));
        QCOMPARE(entry.recipes.last().name, QStringLiteral("Recipe %1").arg(count - 1));
        QVERIFY(entry.recipes.first().image && !entry.recipes.first().image->isNull());
        // The store knows no object with this id, so the placeholder's recipes are not stored
        // ones.
        QVERIFY(!store->objectUri(QStringLiteral("RecipeEntity"), entry.recipes.first().id));
    }

    // A category that cannot be shown gives an entry that says so, never made-up recipes.
    void unavailableCategoryShowsNoRecipes_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QString>("identifier");
        // With `configured` false the intent has no category at all, and the identifier in the row
        // is not used.
        QTest::newRow("never chosen") << false << QString();
        QTest::newRow("not a UUID") << true << "soups";
        // The id inside is that of a stored category, so it is the braces alone that make it
        // unacceptable.
        QTest::newRow("braced UUID") << true << "{" + UuidText::toText(soups.id) + "}";
        QTest::newRow("deleted category") << true << UuidText::toText(QUuid::createUuid());
    }

    void unavailableCategoryShowsNoRecipes()
    {
        QFETCH(bool, configured);
        QFETCH(QString, identifier);
        const CategoryRecipesEntry entry =
            snapshot(configured ? chosen(identifier) : CategorySelectionIntent{}, WidgetFamily::systemLarge);
        // The missing category is what marks this case: a category that exists but is empty also
        // has no recipes, yet its entry names it.
        QVERIFY(!entry.category);
        QVERIFY(entry.recipes.isEmpty());
    }

    void recipesInTheChosenOrder_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("savedSort");
        QTest::addColumn<QStringList>("expected");
        // Six names are expected of the twelve, as many as the large family shows.
        QTest::newRow("plain, never sorted: by name")
            << "soups" << "" << QStringList{"Soup A", "Soup B", "Soup C", "Soup D", "Soup E", "Soup F"};
        QTest::newRow("smart rule's sort: cooking time")
            << "quick" << "" << QStringList{"Soup L", "Soup K", "Soup J", "Soup I", "Soup H", "Soup G"};
        // The rule alone would begin with Soup L, so starting with Soup A shows that the saved
        // sort was used.
        QTest::newRow("saved sort wins over the rule")
            << "quick" << "created ascending"
            << QStringList{"Soup A", "Soup B", "Soup C", "Soup D", "Soup E", "Soup F"};
        QTest::newRow("saved sort of a plain category")
            << "soups" << "created descending"
            << QStringList{"Soup L", "Soup K", "Soup J", "Soup I", "Soup H", "Soup G"};
        QTest::newRow("recently added: newest first")
            << "new" << "" << QStringList{"Soup L", "Soup K", "Soup J", "Soup I", "Soup H", "Soup G"};
        QTest::newRow("empty category") << "empty" << "" << QStringList{};
    }

    void recipesInTheChosenOrder()
    {
        QFETCH(QString, which);
        QFETCH(QString, savedSort);
        QFETCH(QStringList, expected);
        const RecipeCategory &category = which == u"soups" ? soups
                                        : which == u"quick" ? quick
                                        : which == u"empty" ? empty
                                                            : RecipeCategory::new_();
        // The saved sort is found by this key, which contains the category's id in its text form.
        // Written any other way, the provider would not see the sort and the two rows with a saved
        // one would fail.
        const QString key = "RecipeListView." + UuidText::toText(category.id) + ".selectedRecipe";
        UserDefault<std::optional<Sort>> saved(key, UserDefaults::shared());
        // The first word is the sort's kind and the ending its direction. "created descending"
        // gives created and false, because "descending" does not end in "ascending".
        if (!savedSort.isEmpty())
            saved.setValue(Sort(*Sort::Kind::fromRawValue(savedSort.section(' ', 0, 0)),
                savedSort.endsWith(QLatin1String("ascending"))));
        const CategoryRecipesEntry entry = snapshot(chosen(UuidText::toText(category.id)), WidgetFamily::systemLarge);
        // Cleared before the checks, since a failed one leaves the function at once and the sort
        // would then spoil the rows that expect none.
        saved.setValue(std::nullopt);
        QVERIFY(entry.category);
        QCOMPARE(entry.category->id, category.id);
        QCOMPARE(names(entry), expected);
    }

    // Pictures only where the family shows them; a recipe without one gets the fallback.
    void imagesOnlyInTheLargeFamilies_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("images");
        QTest::newRow("small") << "small" << 3 << false;
        QTest::newRow("medium") << "medium" << 3 << false;
        QTest::newRow("accessory") << "accessoryRectangular" << 3 << false;
        QTest::newRow("large") << "large" << 6 << true;
        QTest::newRow("extra large") << "extraLarge" << 10 << true;
    }

    void imagesOnlyInTheLargeFamilies()
    {
        QFETCH(QString, family);
        QFETCH(int, count);
        QFETCH(bool, images);
        // Lower-case digits name the same category.
        const CategoryRecipesEntry entry = snapshot(chosen(UuidText::toText(soups.id).toLower()),
            *familyFromName(family));
        // Finding the soups at all shows that the provider accepts the id in small letters.
        QCOMPARE(entry.recipes.size(), count);
        for (const RecipeViewModel &recipe : entry.recipes) {
            QCOMPARE(recipe.image.has_value(), images);
            // The 600 by 300 pictures become 256 by 128. Soup A was stored without one and comes
            // first by name, so both large families show the fallback next to real pictures.
            if (images)
                QCOMPARE(recipe.image->size(), recipe.name == u"Soup A" ? WidgetImage::fallbackThumbnail().size()
                                                                         : QSize(256, 128));
        }
    }

    void thumbnailsFittedTo256_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("size");
        // The longer side is brought to 256 and the other follows: 1000 by 500 becomes 256 by 128,
        // and 300 by 900 becomes 85 by 256, as 85.3 is rounded. Smaller pictures are not enlarged.
        QTest::newRow("wide, scaled") << png(1000, 500) << QSize(256, 128);
        QTest::newRow("tall, scaled") << png(300, 900) << QSize(85, 256);
        QTest::newRow("small, as it is") << png(200, 150) << QSize(200, 150);
        QTest::newRow("exactly 256, as it is") << png(256, 100) << QSize(256, 100);
        // Data that cannot be decoded gives the fallback picture and not a null one, so a recipe's
        // place is never blank.
        QTest::newRow("not a picture") << QByteArray("GIF89a but not really") << WidgetImage::fallbackThumbnail().size();
    }

    void thumbnailsFittedTo256()
    {
        QFETCH(QByteArray, data);
        QFETCH(QSize, size);
        const QImage image = WidgetImage::widgetImage(data);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
    }

    // The timeline has the one entry for now, with the same three soups a small snapshot shows,
    // and the policy never: it asks for no later reload of its own.
    void timelineHoldsTheSnapshotOnly()
    {
        std::optional<Provider::Timeline> timeline;
        provider->getTimeline(chosen(UuidText::toText(soups.id)), WidgetFamily::systemSmall,
            [&](const Provider::Timeline &value) { timeline = value; });
        QTRY_VERIFY_WITH_TIMEOUT(timeline.has_value(), 10000);
        QCOMPARE(timeline->entries.size(), 1);
        QCOMPARE(names(timeline->entries.first()), (QStringList{"Soup A", "Soup B", "Soup C"}));
        QCOMPARE(timeline->policy, Provider::Timeline::ReloadPolicy::never);
    }
};

QTEST_MAIN(tst_WidgetProvider)
#include "tst_WidgetProvider.moc"
