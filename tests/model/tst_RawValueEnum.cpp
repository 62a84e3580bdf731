/*
 * Checks many unrelated enumerations with one test body. The template factsOf asks an enumeration
 * for its cases, texts, lookups and hashes and reduces the answers to string lists and a number.
 * rawValues_data calls it while building the table, next to the texts expected, and rawValues then
 * compares plain values without knowing the enumeration.
 */
#include "Data/Analytics/CategoryOpenPoint.h"
#include "Data/Analytics/RecipeAddPoint.h"
#include "Data/Analytics/RecipeOpenPoint.h"
#include "Data/CoreData/AppTarget.h"
#include "Environment/AppEnvironment.h"
#include "Model/ImageKind.h"
#include "Model/NavigationItem.h"
#include "Model/ShareTTL.h"
#include "Model/Sort.h"

#include <QSet>
#include <QTest>

// Every enumeration with text raw values, on one table: the raw values are
// stored, coded and sent, so their texts and their order are pinned here, and
// the lookup must be exact.
class tst_RawValueEnum : public QObject
{
    Q_OBJECT

private slots:
    void rawValues_data();
    void rawValues();
};

namespace {

// Holds nothing of the enumeration's own type, so that all of them fit the same table columns.
struct Facts
{
    QStringList rawValues;   // of allCases(), in order
    QStringList readBack;    // fromRawValue(raw)->rawValue() for each raw value
    QStringList accepted;    // variants of a raw value that wrongly find a case
    int distinctHashes = 0;
};

template <typename Enum>
Facts factsOf()
{
    Facts facts;
    QSet<size_t> hashes;
    for (const Enum item : Enum::allCases()) {
        const QString raw = item.rawValue();
        facts.rawValues << raw;
        const std::optional<Enum> found = Enum::fromRawValue(raw);
        facts.readBack << (found && *found == item ? found->rawValue() : QStringLiteral("<none>"));
        // For "open_count" these are "OPEN_COUNT", "Open_count", "open_count " and " open_count".
        // at(0) needs a raw value that is not empty.
        for (const QString &variant : {raw.toUpper(), raw.at(0).toUpper() + raw.mid(1), raw + u' ', u' ' + raw}) {
            // A variant equal to the raw value itself, as with a text already in capitals, is
            // rightly found and must not be counted.
            if (variant != raw && Enum::fromRawValue(variant))
                facts.accepted << variant;
        }
        // The seed is the same for each case, so differing hashes come from the cases alone.
        hashes.insert(qHash(item, 7));
    }
    facts.distinctHashes = int(hashes.size());
    // An empty text must find no case either; the marker makes such a hit visible in the failure
    // message.
    if (Enum::fromRawValue(QString()))
        facts.accepted << QStringLiteral("<empty>");
    return facts;
}

} // namespace

void tst_RawValueEnum::rawValues_data()
{
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("rawValues");
    QTest::addColumn<QStringList>("readBack");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<int>("distinctHashes");

    const auto row = [](const char *name, const QStringList &expected, const Facts &facts) {
        // The values must be streamed in the order of the addColumn calls above, as Qt Test
        // matches them by position and type.
        QTest::newRow(name) << expected << facts.rawValues << facts.readBack << facts.accepted
                            << facts.distinctHashes;
    };
    row("ImageKind", {"thumbnail", "ingredient", "instruction"}, factsOf<ImageKind>());
    row("ShareTTL", {"day", "week", "month"}, factsOf<ShareTTL>());
    row("NavigationItem", {"featured", "discover", "all", "favorite", "search"}, factsOf<NavigationItem>());
    row("Sort::Kind", {"name", "created", "open_count", "cooking_time", "opened"}, factsOf<Sort::Kind>());
    row("AppTarget", {"app", "shareExtension", "intentExtension", "widgetExtension", "tests"},
        factsOf<AppTarget>());
    // The texts follow no single spelling rule, "unitTesting" beside "test_flight", so they cannot
    // be derived from the case names.
    row("Configuration", {"unitTesting", "uiTesting", "debug", "test_flight", "app_store"},
        factsOf<AppEnvironment::Configuration>());
    row("CategoryOpenPoint", {"unknown", "featured", "appSearch", "categoryWidget", "spotlightSearch"},
        factsOf<CategoryOpenPoint>());
    row("RecipeOpenPoint",
        {"unknown", "userCategory", "recentlyAdded", "uncategorized", "allRecipes", "favorites", "appSearch",
         "categoryWidget", "spotlightSearch"},
        factsOf<RecipeOpenPoint>());
    row("RecipeAddPoint",
        {"unknown", "featuredToolbarAddRecipe", "shareExtension", "discoverFeedMenu", "discoverDetailTop",
         "discoverDetailBanner", "discoverDetailBottom", "discoverWebpageBanner", "recipeView"},
        factsOf<RecipeAddPoint>());
}

void tst_RawValueEnum::rawValues()
{
    QFETCH(QStringList, expected);
    QFETCH(QStringList, rawValues);
    QFETCH(QStringList, readBack);
    QFETCH(QStringList, accepted);
    QFETCH(int, distinctHashes);
    QCOMPARE(rawValues, expected);
    QCOMPARE(readBack, expected);
    QCOMPARE(accepted, QStringList());
    // Two cases sharing a hash would make the set smaller than the list: ImageKind has to give 3.
    QCOMPARE(distinctHashes, expected.size());
}

QTEST_GUILESS_MAIN(tst_RawValueEnum)
#include "tst_RawValueEnum.moc"
