/*
 * Checks how stored recipe categories become the options offered for a choice, how a chosen
 * identifier resolves against them, and the JSON these answers are written as. Categories are
 * split into an untitled section of static ones and a titled section of the rest, and resolution
 * then looks an identifier up in that collection. Most tests build their categories in memory;
 * answersFromTheStore goes through the handler and the data store and has to wait for a callback.
 * The JSON tests compare exact bytes, so the order of keys is part of what they fix.
 */
#include "Intent/CategorySelectionIntentResponse.h"
#include "Intent/IntentHandler.h"

#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Localization/L10n.h"
#include "Model/RecipeCategory.h"

#include <QJsonObject>
#include <QTest>

// Lets QVariant hold the result type, which the table of resolutionJson needs for its first
// column.
Q_DECLARE_METATYPE(CategoryResolutionResult)

namespace {

// Each call draws a new identifier, so a category made here is not taken for a static one unless a
// test sets its id.
RecipeCategory plain(const QString &name, bool hidden = false)
{
    return RecipeCategory(QUuid::createUuid(), name, 0xEA8D32, RecipeCategory::defaultCategoryImage(), hidden, 0);
}

// The id is drawn once and kept, because the data function and the test function must both see the
// same value.
QUuid soupsId()
{
    static const QUuid id = QUuid::createUuid();
    return id;
}

QStringList names(const CategoryOptionsCollection::Section &section)
{
    QStringList list;
    for (const Category &category : section.categories)
        list << category.name;
    return list;
}

// Turns the handler's callback into a return value by running the event loop until the answer
// arrives, for ten seconds at most.
CategoryOptionsCollection ask(IntentHandler &handler)
{
    std::optional<CategoryOptionsCollection> result;
    handler.provideCategoryOptionsCollection([&](const CategoryOptionsCollection &options) { result = options; });
    // The macro leaves its function with a bare return when it fails, which a function with a
    // return value does not allow. The lambda takes that return, so after a timeout the failure is
    // recorded and the caller gets an empty collection.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000); }();
    return result.value_or(CategoryOptionsCollection{});
}

} // namespace

class tst_CategoryOptions : public QObject
{
    Q_OBJECT

private slots:
    // Membership in the first section is by identifier alone, at the delivered position.
    void staticsFirstByIdentifier()
    {
        // Has the id of a static category under a foreign name. It must land in the first section
        // with its stored name, which shows that names play no part.
        RecipeCategory renamedStatic = plain(QStringLiteral("Stored under a static id"));
        renamedStatic.id = RecipeCategory::noCategory().id;
        RecipeCategory smart(QUuid::createUuid(), RecipeCategory::defaultSmartCategoryType(), QStringLiteral("Quick"),
            0xEA8D32, RecipeCategory::defaultCategoryImage(), false, 4, CategoryPredicate());
        // The order is mixed on purpose: the static entries stand at positions 1, 4 and 5 and must
        // keep that order in their section. The hidden category is not filtered out.
        const QList<RecipeCategory> delivered{plain(QStringLiteral("Soups")), renamedStatic, smart,
            plain(QStringLiteral("Hidden"), true), RecipeCategory::new_(), RecipeCategory::favorite()};

        const CategoryOptionsCollection options = CategoryOptionsCollection::fromCategories(delivered);
        QCOMPARE(options.sections.size(), 2);
        // The first section has no title at all, which is different from an empty one.
        QVERIFY(!options.sections.at(0).title);
        QCOMPARE(names(options.sections.at(0)),
            (QStringList{"Stored under a static id", RecipeCategory::new_().name, RecipeCategory::favorite().name}));
        QCOMPARE(options.sections.at(1).title, L10n::Localizable::Recipe::categories());
        QCOMPARE(names(options.sections.at(1)), (QStringList{"Soups", "Quick", "Hidden"}));
        const Category quick = options.sections.at(1).categories.at(1);
        QCOMPARE(quick.identifier, UuidText::toText(smart.id));
        QCOMPARE(quick.displayString, QStringLiteral("Quick"));
        QCOMPARE(quick.numberOfRecipes, 4);
    }

    void jsonReadsBack()
    {
        // Quotes, backslashes and line breaks are the characters JSON has to escape.
        RecipeCategory odd = plain(QStringLiteral("Quote \" and \\ and\nline"));
        const CategoryOptionsCollection options = CategoryOptionsCollection::fromCategories({odd, RecipeCategory::new_()});
        QCOMPARE(CategoryOptionsCollection::fromJson(options.json()).value_or(CategoryOptionsCollection{}), options);
        // A missing title is written as null and not left out. The static category was passed
        // second, but its section comes first, so its zero-filled identifier opens the list.
        const QByteArray opening = "{\"sections\":[{\"title\":null,\"categories\":[{\"identifier\":\"00000000-";
        QVERIFY(options.json().startsWith(opening));
        QVERIFY(!CategoryOptionsCollection::fromJson("not json"));
        // One category without an identifier makes the whole text invalid; it is not just skipped.
        const QByteArray withoutId = "{\"sections\":[{\"categories\":[{\"name\":\"no id\"}]}]}";
        QVERIFY(!CategoryOptionsCollection::fromJson(withoutId));
    }

    void answersFromTheStore()
    {
        IntentHandler handler;
        // This has to be the store the handler reads, since the list written to it below must
        // appear in the handler's next answer.
        auto store = MainDependenciesResolver::instance().resolve<CoreDataService>();

        // An empty store: the two statics with their counts, and a titled empty section.
        CategoryOptionsCollection options = ask(handler);
        QCOMPARE(options.sections.size(), 2);
        QCOMPARE(names(options.sections.at(0)), (QStringList{RecipeCategory::new_().name, RecipeCategory::favorite().name}));
        QVERIFY(options.sections.at(1).title);
        QVERIFY(options.sections.at(1).categories.isEmpty());
        // The first static option is also the handler's default, compared by identifier.
        QCOMPARE(options.sections.at(0).categories.at(0).identifier, IntentHandler::defaultCategory().identifier);

        QCOMPARE(store->replaceCategoryList({plain(QStringLiteral("Soups")), plain(QStringLiteral("Cakes"), true)}),
            CoreDataService::WriteOutcome::saved);
        // The same handler is asked again, so it must read the store anew and not repeat its first
        // answer. Cakes is hidden and still offered.
        options = ask(handler);
        QCOMPARE(names(options.sections.at(1)), (QStringList{"Soups", "Cakes"}));
    }

    // A chosen identifier resolves against the options as they are now.
    void resolution_data()
    {
        QTest::addColumn<std::optional<QString>>("identifier");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("resolvedName");
        using Outcome = CategoryResolutionResult::Outcome;
        const QString soups = UuidText::toText(soupsId());
        QTest::newRow("a user category") << std::optional(soups) << int(Outcome::success) << "Soups";
        QTest::newRow("a static category") << std::optional(IntentHandler::defaultCategory().identifier)
                                           << int(Outcome::success) << RecipeCategory::new_().name;
        // No identifier and an empty one are treated alike: both ask for a value and do not count
        // as unsupported.
        QTest::newRow("none chosen") << std::optional<QString>() << int(Outcome::needsValue) << QString();
        QTest::newRow("an empty choice") << std::optional(QString()) << int(Outcome::needsValue) << QString();
        // Identifiers are matched as exact text. Another spelling of the same UUID, in lower case
        // or in braces, is not found.
        QTest::newRow("lower case") << std::optional(soups.toLower()) << int(Outcome::unsupported) << QString();
        QTest::newRow("in braces") << std::optional("{" + soups + "}") << int(Outcome::unsupported) << QString();
        // A new UUID belongs to none of the options, as when a category has been deleted since it
        // was chosen.
        QTest::newRow("no longer offered") << std::optional(UuidText::toText(QUuid::createUuid()))
                                           << int(Outcome::unsupported) << QString();
    }
    void resolution()
    {
        QFETCH(std::optional<QString>, identifier);
        QFETCH(int, outcome);
        QFETCH(QString, resolvedName);
        RecipeCategory soups = plain(QStringLiteral("Soups"));
        soups.id = soupsId();
        // A count of its own shows below that the resolved category is the one from the options.
        soups.numberOfRecipes = 7;
        const CategoryOptionsCollection options =
            CategoryOptionsCollection::fromCategories({soups, RecipeCategory::new_(), RecipeCategory::favorite()});
        const CategoryResolutionResult result = CategoryResolutionResult::resolve(identifier, options);
        QCOMPARE(int(result.outcome()), outcome);
        // An empty expected name marks the rows that must resolve to no category.
        QCOMPARE(result.category().has_value(), !resolvedName.isEmpty());
        if (result.category()) {
            QCOMPARE(result.category()->identifier, *identifier);
            QCOMPARE(result.category()->name, resolvedName);
            QCOMPARE(result.category()->numberOfRecipes, resolvedName == u"Soups" ? 7 : RecipeCategory::new_().numberOfRecipes);
        }
    }

    void resolutionJson_data()
    {
        QTest::addColumn<CategoryResolutionResult>("result");
        QTest::addColumn<QByteArray>("json");
        // The third member is left unset here, and the expected JSON has no key for it.
        const Category soups{QStringLiteral("A"), QStringLiteral("Soups"), std::nullopt, QStringLiteral("Soups"), 2};
        const Category cakes{QStringLiteral("B"), QStringLiteral("Cakes"), std::nullopt, QStringLiteral("Cakes"), 0};
        const QByteArray soupsJson = R"({"identifier":"A","displayString":"Soups","name":"Soups","numberOfRecipes":2})";
        const QByteArray cakesJson = R"({"identifier":"B","displayString":"Cakes","name":"Cakes","numberOfRecipes":0})";
        QTest::newRow("success") << CategoryResolutionResult::success(soups)
                                 << R"({"outcome":"success","resolvedCategory":)" + soupsJson + "}";
        QTest::newRow("disambiguation")
            << CategoryResolutionResult::disambiguation({soups, cakes})
            << R"({"outcome":"disambiguation","categoriesToDisambiguate":[)" + soupsJson + "," + cakesJson + "]}";
        QTest::newRow("confirmation") << CategoryResolutionResult::confirmationRequired(cakes)
                                      << R"({"outcome":"confirmationRequired","categoryToConfirm":)" + cakesJson + "}";
        // Asking to confirm nothing keeps the key with a null value, while the outcomes below
        // carry no category key at all.
        QTest::newRow("confirmation of nothing") << CategoryResolutionResult::confirmationRequired(std::nullopt)
                                                 << QByteArray(R"({"outcome":"confirmationRequired","categoryToConfirm":null})");
        QTest::newRow("needs a value") << CategoryResolutionResult::needsValue() << QByteArray(R"({"outcome":"needsValue"})");
        QTest::newRow("not required") << CategoryResolutionResult::notRequired() << QByteArray(R"({"outcome":"notRequired"})");
        QTest::newRow("unsupported") << CategoryResolutionResult::unsupported() << QByteArray(R"({"outcome":"unsupported"})");
    }
    void resolutionJson()
    {
        QFETCH(CategoryResolutionResult, result);
        QFETCH(QByteArray, json);
        QCOMPARE(result.json(), json);
    }

    // Seven codes, raw values 0 to 6; any other integer is no code.
    void responseCodes_data()
    {
        QTest::addColumn<qint64>("rawValue");
        QTest::addColumn<QString>("name");
        // The rows -1 and 7 lie just outside the valid range on either side.
        QTest::newRow("-1") << qint64(-1) << QString();
        QTest::newRow("0") << qint64(0) << "unspecified";
        QTest::newRow("4") << qint64(4) << "success";
        QTest::newRow("6") << qint64(6) << "failureRequiringAppLaunch";
        QTest::newRow("7") << qint64(7) << QString();
    }
    void responseCodes()
    {
        QFETCH(qint64, rawValue);
        QFETCH(QString, name);
        const auto code = CategorySelectionIntentResponseCodes::fromRawValue(rawValue);
        // An empty name marks a number that must give no code. For a valid one, the checks below
        // take it back to the same number and to its name.
        QCOMPARE(code.has_value(), !name.isEmpty());
        if (code) {
            QCOMPARE(qint64(*code), rawValue);
            QCOMPARE(CategorySelectionIntentResponseCodes::name(*code), name);
        }
    }

    void responseCarriesItsCodeAndActivity()
    {
        QCOMPARE(CategorySelectionIntentResponse().code, CategorySelectionIntentResponseCode::unspecified);
        // The default response writes its activity as null, so all three keys are present even
        // when nothing is set.
        QCOMPARE(CategorySelectionIntentResponse().json(),
                 QByteArray(R"({"code":0,"codeName":"unspecified","userActivity":null})"));
        // The activity's userInfo is nested in the output as a JSON object and not as quoted text.
        const CategorySelectionIntentResponse response(
            CategorySelectionIntentResponseCode::continueInApp,
            CategorySelectionIntentResponse::UserActivity{QStringLiteral("dev.tolmerin.Hearthwise.Category"),
                                                          QJsonObject{{QStringLiteral("categoryID"), QStringLiteral("A")}}});
        QCOMPARE(response.json(), QByteArray(R"({"code":2,"codeName":"continueInApp","userActivity":)"
                                             R"({"activityType":"dev.tolmerin.Hearthwise.Category","userInfo":{"categoryID":"A"}}})"));
    }

    void defaultIsRecentlyAdded()
    {
        const Category category = IntentHandler::defaultCategory();
        // The identifier is a fixed text, so a choice stored under it still matches on a later
        // run.
        QCOMPARE(category.identifier, QStringLiteral("00000000-0000-0000-0000-000000000002"));
        QCOMPARE(category.name, L10n::Localizable::RecipeCategory::Static::recentlyAdded());
        QCOMPARE(category.displayString, category.name);
        // The default is made without asking the store, so its count is zero.
        QCOMPARE(category.numberOfRecipes, 0);
    }
};

// QTEST_MAIN creates the application object whose event loop the waiting in ask() runs on.
QTEST_MAIN(tst_CategoryOptions)
#include "tst_CategoryOptions.moc"
