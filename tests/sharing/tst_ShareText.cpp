// The markdown and plain-text forms of a shared recipe.
#include "GoldenFile.h"
#include "ShareFixture.h"

#include "Sharing/RecipeShareArtifactGenerator.h"

#include <QTest>

using namespace RecipeShareArtifactGenerator;

class tst_ShareText : public QObject
{
    Q_OBJECT

private slots:
    void textsOfAFullRecipe();
    void optionsSwitchBlocks_data();
    void optionsSwitchBlocks();
    void pageOnlyOptionsChangeNothing();
};

namespace {

RecipeShareRenderOptions allOff()
{
    RecipeShareRenderOptions options;
    options.includeTitle = options.includeHero = options.includeSummary = options.includeIngredients = false;
    options.includeInstructions = options.includeInstructionImages = false;
    options.includeAppPromo = options.showAppLink = false;
    return options;
}

} // namespace

void tst_ShareText::textsOfAFullRecipe()
{
    const Recipe recipe = ShareFixture::fullRecipe();
    QVERIFY(matchesGoldenFile(QStringLiteral("share-full.md"), markdown(recipe, {}).toUtf8()));
    QVERIFY(matchesGoldenFile(QStringLiteral("share-full.txt"), plainText(recipe, {}).toUtf8()));
}

void tst_ShareText::optionsSwitchBlocks_data()
{
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<RecipeShareRenderOptions>("options");
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("plainText");

    Recipe soup;
    soup.name = QStringLiteral("Soup");
    soup.summary = QStringLiteral("\n   ");
    soup.ingredientSectionList = {Recipe::IngredientSection(std::nullopt, {}),
                                  Recipe::IngredientSection(QString(), {})};
    soup.instructions = {Recipe::Instruction(true, std::nullopt, QStringLiteral("Base")),
                         Recipe::Instruction(false, std::nullopt, QStringLiteral("Chop")),
                         Recipe::Instruction(false, std::nullopt, QStringLiteral("Boil"))};

    QTest::newRow("all off") << soup << allOff() << QString() << QString();

    RecipeShareRenderOptions title = allOff();
    title.includeTitle = true;
    QTest::newRow("title only") << soup << title << QStringLiteral("# Soup") << QStringLiteral("Soup");

    RecipeShareRenderOptions summary = allOff();
    summary.includeSummary = true;
    QTest::newRow("blank summary: kept in markdown, dropped from text")
        << soup << summary << QStringLiteral("\n   ") << QString();

    RecipeShareRenderOptions ingredients = allOff();
    ingredients.includeIngredients = true;
    QTest::newRow("sections without ingredients")
        << soup << ingredients << QStringLiteral("## Ingredients\n### ") << QStringLiteral("Ingredients\n");

    RecipeShareRenderOptions steps = allOff();
    steps.includeInstructions = true;
    QTest::newRow("a heading and two steps")
        << soup << steps << QStringLiteral("## Instructions\n\n### Base\n\n**Step 1**  \nChop\n\n**Step 2**  \nBoil")
        << QStringLiteral("Instructions\nBase\nStep 1: Chop\nStep 2: Boil");

    RecipeShareRenderOptions link = allOff();
    link.showAppLink = true;
    QTest::newRow("link without promotion") << soup << link << QString() << QString();

    RecipeShareRenderOptions promo = allOff();
    promo.includeAppPromo = true;
    QTest::newRow("promotion without link")
        << soup << promo << QStringLiteral("Shared from Savoro, my recipe collection.")
        << QStringLiteral("Shared from Savoro, my recipe collection.");
    promo.showAppLink = true;
    QTest::newRow("promotion with link")
        << soup << promo
        << QStringLiteral("Shared from Savoro, my recipe collection.\n[Get Savoro](https://tolmerin.dev/savoro/)")
        << QStringLiteral("Shared from Savoro, my recipe collection.\nhttps://tolmerin.dev/savoro/");

    Recipe empty;
    QTest::newRow("empty name, no sections, no steps")
        << empty << RecipeShareRenderOptions()
        << QStringLiteral("# \n\nShared from Savoro, my recipe collection.\n[Get Savoro](https://tolmerin.dev/savoro/)")
        << QStringLiteral("\n\nShared from Savoro, my recipe collection.\nhttps://tolmerin.dev/savoro/");

    Recipe marked;
    marked.name = QStringLiteral("50% *off* %1 [x](y)");
    QTest::newRow("recipe text copied as it is") << marked << title << QStringLiteral("# 50% *off* %1 [x](y)")
                                                 << QStringLiteral("50% *off* %1 [x](y)");
}

void tst_ShareText::optionsSwitchBlocks()
{
    QFETCH(Recipe, recipe);
    QFETCH(RecipeShareRenderOptions, options);
    QFETCH(QString, markdown);
    QFETCH(QString, plainText);
    QCOMPARE(RecipeShareArtifactGenerator::markdown(recipe, options), markdown);
    QCOMPARE(RecipeShareArtifactGenerator::plainText(recipe, options), plainText);
}

void tst_ShareText::pageOnlyOptionsChangeNothing()
{
    const Recipe recipe = ShareFixture::fullRecipe();
    RecipeShareRenderOptions changed;
    changed.includeHero = false;
    changed.includeInstructionImages = false;
    changed.fontScale = 1.3;
    QCOMPARE(markdown(recipe, changed), markdown(recipe, {}));
    QCOMPARE(plainText(recipe, changed), plainText(recipe, {}));
}

QTEST_GUILESS_MAIN(tst_ShareText)
#include "tst_ShareText.moc"
