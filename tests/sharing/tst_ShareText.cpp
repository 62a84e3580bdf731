// The markdown and plain-text forms of a shared recipe.
#include "GoldenFile.h"
#include "ShareFixture.h"

#include "Search/StyledText.h"
#include "Sharing/RecipeShareArtifactGenerator.h"
#include "Sharing/StyledMarkdown.h"

#include <QTest>

using namespace RecipeShareArtifactGenerator;

// Checks the markdown and plain text built from a recipe, and the styled runs made from markdown.
// Output for a full recipe is compared with golden files, while small recipes with few options
// switched on show what one block adds by itself. The styled golden file is reached through
// markdown(), attributedText(), styledString() and richText() in turn, so a change in the markdown
// can show up there as well as in the markdown's own golden file.
class tst_ShareText : public QObject
{
    Q_OBJECT

private slots:
    void textsOfAFullRecipe();
    void optionsSwitchBlocks_data();
    void optionsSwitchBlocks();
    void pageOnlyOptionsChangeNothing();
    void styledTextOfMarkdown_data();
    void styledTextOfMarkdown();
    void styledTextOfAFullRecipe();
};

namespace {

// Clears the eight switches and leaves fontScale at its default. Rows start from this and turn on
// just the block they test, so a new switch that is on by default has to be cleared here too, or
// its block could leak into those rows.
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
    // The empty braces stand for default options, which have every switch on.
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
    // One section has no name and the other has an empty one. The row for sections without
    // ingredients shows that the two are not treated alike.
    soup.ingredientSectionList = {Recipe::IngredientSection(std::nullopt, {}),
                                  Recipe::IngredientSection(QString(), {})};
    // The first argument marks a heading, so "Base" is printed without a step number.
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
    // Two sections give a single "### " line, so only one of them writes a header. The plain text
    // likewise has one line break after its heading and no second one.
    QTest::newRow("sections without ingredients")
        << soup << ingredients << QStringLiteral("## Ingredients\n### ") << QStringLiteral("Ingredients\n");

    RecipeShareRenderOptions steps = allOff();
    steps.includeInstructions = true;
    // Numbers count steps, not list entries: "Chop" is the second entry but becomes step 1. The
    // two spaces before a line break are markdown's hard break, which keeps the label and the text
    // on separate lines.
    QTest::newRow("a heading and two steps")
        << soup << steps << QStringLiteral("## Instructions\n\n### Base\n\n**Step 1**  \nChop\n\n**Step 2**  \nBoil")
        << QStringLiteral("Instructions\nBase\nStep 1: Chop\nStep 2: Boil");

    RecipeShareRenderOptions link = allOff();
    link.showAppLink = true;
    // The link belongs to the promotion block, so showAppLink has no effect while includeAppPromo
    // is off.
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
    // The title block is written even for an empty name: markdown keeps "# " and plain text starts
    // with two line breaks. The ingredients and instructions blocks, though switched on, leave out
    // their headings when the recipe has no sections and no steps.
    QTest::newRow("empty name, no sections, no steps")
        << empty << RecipeShareRenderOptions()
        << QStringLiteral("# \n\nShared from Savoro, my recipe collection.\n[Get Savoro](https://tolmerin.dev/savoro/)")
        << QStringLiteral("\n\nShared from Savoro, my recipe collection.\nhttps://tolmerin.dev/savoro/");

    Recipe marked;
    // The name holds markdown signs and %1, the placeholder of QString::arg. Both must come
    // through unescaped and unreplaced.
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
    // The fetched locals hide the functions of the same names, so the calls have to be qualified.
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

using Run = AttributedString::Run;
using Font = AttributedString::Font;

namespace {

Run run(const QString &text, Font font = Font::body, bool bold = false)
{
    Run styled;
    styled.text = text;
    styled.font = font;
    styled.bold = bold;
    return styled;
}

} // namespace

void tst_ShareText::styledTextOfMarkdown_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QList<Run>>("runs");

    // The break before a paragraph belongs to the paragraph's run, not to the title. A title at
    // the very start gets no break in front.
    QTest::newRow("title then paragraph")
        << QStringLiteral("# A\n\nB") << QList<Run>{run("A", Font::title, true), run("  \n  \nB")};
    // Neighbouring text with the same font and weight forms one run, so the paragraph and the
    // level-4 header end up together.
    QTest::newRow("level-4 header after a paragraph keeps the body font")
        << QStringLiteral("x\n\n#### D") << QList<Run>{run("  \nx  \n  \nD")};
    // The break between two headers is plain body text, so it stands as a run of its own between
    // the title2 and title3 runs.
    QTest::newRow("second and third level headers")
        << QStringLiteral("## Ingredients\n### For the bread") << QList<Run>{run("Ingredients", Font::title2, true),
                                                                      run("  \n  \n"),
                                                                      run("For the bread", Font::title3, true)};
    // A hard break comes out as a bare line break without its two spaces. The spaces after "Salt"
    // have no line to break and are dropped.
    QTest::newRow("hard line breaks inside a paragraph")
        << QStringLiteral("\u2022 Tomatoes  \n\u2022 Salt  ") << QList<Run>{run("  \n\u2022 Tomatoes\n\u2022 Salt")};
    QTest::newRow("bold step label")
        << QStringLiteral("**Step 1**  \nChop") << QList<Run>{run("  \n"), run("Step 1", Font::body, true), run("\nChop")};
    // Each insertion goes in front of the one before: the paragraph's break, then the bullet.
    QTest::newRow("list items") << QStringLiteral("- a\n- b") << QList<Run>{run("\u2022   \na  \n\u2022   \nb")};
    // Markdown allows inline HTML, but here tags must stay visible characters, because recipe text
    // is put into the markdown unescaped.
    QTest::newRow("markup in a recipe text stays text")
        << QStringLiteral("# Soup <Bread>\n\n<b>hot</b> & <script>x</script>")
        << QList<Run>{run("Soup <Bread>", Font::title, true), run("  \n  \n<b>hot</b> & <script>x</script>")};
    QTest::newRow("empty") << QString() << QList<Run>{};
    // A header without text leaves no run at all, not even an empty one.
    QTest::newRow("only an empty header") << QStringLiteral("### ") << QList<Run>{};
}

void tst_ShareText::styledTextOfMarkdown()
{
    QFETCH(QString, markdown);
    QFETCH(QList<Run>, runs);
    const AttributedString text = attributedText(markdown);
    // The loop stops at the shorter list, which keeps the indexes in range. The counts are
    // compared afterwards, so a run that differs is reported before a bare mismatch in number.
    for (qsizetype i = 0; i < qMin(text.runs.size(), runs.size()); ++i) {
        QCOMPARE(text.runs[i].text, runs[i].text);
        QCOMPARE(int(text.runs[i].font), int(runs[i].font));
        QCOMPARE(text.runs[i].bold, runs[i].bold);
    }
    QCOMPARE(text.runs.size(), runs.size());
}

void tst_ShareText::styledTextOfAFullRecipe()
{
    const AttributedString text = attributedText(markdown(ShareFixture::fullRecipe(), {}));
    // A line break is added to the markup before the comparison, so the golden file has to end
    // with one.
    QVERIFY(matchesGoldenFile(QStringLiteral("share-full-styled.html"),
                              StyledText::richText(StyledMarkdown::styledString(text)).toUtf8() + '\n'));
}

QTEST_MAIN(tst_ShareText)
#include "tst_ShareText.moc"
