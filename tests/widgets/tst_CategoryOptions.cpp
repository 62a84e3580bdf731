#include "Intent/IntentHandler.h"

#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Localization/L10n.h"
#include "Model/RecipeCategory.h"

#include <QTest>

namespace {

RecipeCategory plain(const QString &name, bool hidden = false)
{
    return RecipeCategory(QUuid::createUuid(), name, 0xEA8D32, RecipeCategory::defaultCategoryImage(), hidden, 0);
}

QStringList names(const CategoryOptionsCollection::Section &section)
{
    QStringList list;
    for (const Category &category : section.categories)
        list << category.name;
    return list;
}

CategoryOptionsCollection ask(IntentHandler &handler)
{
    std::optional<CategoryOptionsCollection> result;
    handler.provideCategoryOptionsCollection([&](const CategoryOptionsCollection &options) { result = options; });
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
        RecipeCategory renamedStatic = plain(QStringLiteral("Stored under a static id"));
        renamedStatic.id = RecipeCategory::noCategory().id;
        RecipeCategory smart(QUuid::createUuid(), RecipeCategory::defaultSmartCategoryType(), QStringLiteral("Quick"),
            0xEA8D32, RecipeCategory::defaultCategoryImage(), false, 4, CategoryPredicate());
        const QList<RecipeCategory> delivered{plain(QStringLiteral("Soups")), renamedStatic, smart,
            plain(QStringLiteral("Hidden"), true), RecipeCategory::new_(), RecipeCategory::favorite()};

        const CategoryOptionsCollection options = CategoryOptionsCollection::fromCategories(delivered);
        QCOMPARE(options.sections.size(), 2);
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
        RecipeCategory odd = plain(QStringLiteral("Quote \" and \\ and\nline"));
        const CategoryOptionsCollection options = CategoryOptionsCollection::fromCategories({odd, RecipeCategory::new_()});
        QCOMPARE(CategoryOptionsCollection::fromJson(options.json()).value_or(CategoryOptionsCollection{}), options);
        const QByteArray opening = "{\"sections\":[{\"title\":null,\"categories\":[{\"identifier\":\"00000000-";
        QVERIFY(options.json().startsWith(opening));
        QVERIFY(!CategoryOptionsCollection::fromJson("not json"));
        const QByteArray withoutId = "{\"sections\":[{\"categories\":[{\"name\":\"no id\"}]}]}";
        QVERIFY(!CategoryOptionsCollection::fromJson(withoutId));
    }

    void answersFromTheStore()
    {
        IntentHandler handler;
        auto store = MainDependenciesResolver::instance().resolve<CoreDataService>();

        // An empty store: the two statics with their counts, and a titled empty section.
        CategoryOptionsCollection options = ask(handler);
        QCOMPARE(options.sections.size(), 2);
        QCOMPARE(names(options.sections.at(0)), (QStringList{RecipeCategory::new_().name, RecipeCategory::favorite().name}));
        QVERIFY(options.sections.at(1).title);
        QVERIFY(options.sections.at(1).categories.isEmpty());
        QCOMPARE(options.sections.at(0).categories.at(0).identifier, IntentHandler::defaultCategory().identifier);

        QCOMPARE(store->replaceCategoryList({plain(QStringLiteral("Soups")), plain(QStringLiteral("Cakes"), true)}),
            CoreDataService::WriteOutcome::saved);
        options = ask(handler);
        QCOMPARE(names(options.sections.at(1)), (QStringList{"Soups", "Cakes"}));
    }

    void defaultIsRecentlyAdded()
    {
        const Category category = IntentHandler::defaultCategory();
        QCOMPARE(category.identifier, QStringLiteral("00000000-0000-0000-0000-000000000002"));
        QCOMPARE(category.name, L10n::Localizable::RecipeCategory::Static::recentlyAdded());
        QCOMPARE(category.displayString, category.name);
        QCOMPARE(category.numberOfRecipes, 0);
    }
};

QTEST_MAIN(tst_CategoryOptions)
#include "tst_CategoryOptions.moc"
