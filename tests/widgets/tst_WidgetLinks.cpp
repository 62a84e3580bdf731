/*
 * Checks the links that a tap on the widget opens, one for the category and one for a recipe in
 * it, against their full text. A table gives the category's id with the expected category link and
 * the tab expected in the recipe link; a single test builds both links for each row.
 */
#include "Provider/WidgetLinks.h"

#include "Coding/UuidText.h"
#include "Model/RecipeCategory.h"

#include <QTest>
#include <QUrl>

using namespace Widgets;

class tst_WidgetLinks : public QObject
{
    Q_OBJECT

private slots:
    void linksByCategory_data()
    {
        // A fixed id lets the expected link be written out in full. It goes in with braces and
        // small letters, and appears in the link without braces and in capitals.
        const QUuid user = QUuid::fromString(QStringLiteral("{6f1b0a52-3c1e-4c55-9b1f-2a7d5e9c0b11}"));
        QTest::addColumn<QUuid>("categoryId");
        QTest::addColumn<QString>("categoryURL");
        QTest::addColumn<QString>("recipeTab");
        QTest::newRow("all") << RecipeCategory::all().id
                             << "savoro://recipe?tab=all&categoryOpenPoint=categoryWidget" << "all";
        QTest::newRow("favourites") << RecipeCategory::favorite().id
                                    << "savoro://recipe?tab=favorite&categoryOpenPoint=categoryWidget" << "favorite";
        QTest::newRow("recently added") << RecipeCategory::new_().id
                                        << "savoro://recipe?tab=featured&categoryOpenPoint=categoryWidget" << "featured";
        QTest::newRow("uncategorised")
            << RecipeCategory::noCategory().id
            << "savoro://recipe?tab=featured&categoryID=00000000-0000-0000-0000-000000000004&categoryOpenPoint=categoryWidget"
            << "all";
        QTest::newRow("user category")
            << user
            << "savoro://recipe?tab=featured&categoryID=6F1B0A52-3C1E-4C55-9B1F-2A7D5E9C0B11&categoryOpenPoint=categoryWidget"
            << "all";
    }

    void linksByCategory()
    {
        QFETCH(QUuid, categoryId);
        QFETCH(QString, categoryURL);
        QFETCH(QString, recipeTab);
        RecipeCategory category = RecipeCategory::all();
        category.id = categoryId; // the category is recognised by its id alone
        // None of these characters may reach a link: the comparisons below leave no place for the
        // name.
        category.name = QStringLiteral("Soups & \"Stews\"");
        QCOMPARE(WidgetLinks::categoryURL(category), categoryURL);

        const QUuid recipe = QUuid::createUuid();
        const QString link = WidgetLinks::recipeURL(category, recipe);
        // For a user category the two links differ in their tab: the category's says featured and
        // adds the categoryID, while the recipe's says all and names just the recipe.
        QCOMPARE(link, "savoro://recipe?tab=" + recipeTab + "&recipeID=" + UuidText::toText(recipe)
                           + "&categoryOpenPoint=categoryWidget&recipeOpenPoint=categoryWidget");
        QVERIFY(QUrl(link, QUrl::StrictMode).isValid());
        QVERIFY(QUrl(categoryURL, QUrl::StrictMode).isValid());
    }
};

QTEST_MAIN(tst_WidgetLinks)
#include "tst_WidgetLinks.moc"
