// The share page: the whole page byte for byte, what each option switches, the
// root font size, escaping and the pictures' media types.
#include "GoldenFile.h"
#include "ShareFixture.h"

#include "Sharing/HtmlEscaping.h"
#include "Sharing/PictureDataURL.h"
#include "Sharing/RecipeShareViewModel.h"

#include <QTest>

// Checks the HTML that RecipeShareViewModel::renderHTML() returns as plain text, without loading
// it in a web engine. Two tests compare a whole page with a reference file through
// matchesGoldenFile(); the others search the page for fragments of markup, mostly starting from
// ShareFixture::fullRecipe(). Functions ending in _data feed rows to the test of the same name.
// Escaping and picture URLs are tested twice, first by calling escapeHTML() and PictureDataURL
// directly and then inside a rendered page.
class tst_SharePage : public QObject
{
    Q_OBJECT

private slots:
    void pageOfAFullRecipe();
    void pageWithoutPicturesSummaryOrTimes();
    void optionsSwitchParts_data();
    void optionsSwitchParts();
    void rootFontSize_data();
    void rootFontSize();
    void escapingIsPerCodePoint_data();
    void escapingIsPerCodePoint();
    void pictureMediaTypeFromBytes_data();
    void pictureMediaTypeFromBytes();
    void stepLabelsSkipHeadings();
    void promoIconFallsBackToLetter();
};

namespace {

// The promotion icon is drawn from the app's asset; the reference pages hold a
// marker in its place so they do not change with the icon's pixels.
QByteArray withIconMarker(QString html, const RecipeShareViewModel &model)
{
    // The model has to be the one that rendered the page, as its URL is the text searched for. All
    // occurrences are replaced; without an icon the page passes through unchanged.
    if (model.promoIconDataURL)
        html.replace(QString::fromLatin1(*model.promoIconDataURL), QStringLiteral("{{PROMO_ICON}}"));
    return html.toUtf8();
}

// Starts from the defaults and applies one change, so a data row can state its single difference
// within one expression.
RecipeShareRenderOptions optionsWith(std::function<void(RecipeShareRenderOptions &)> change)
{
    RecipeShareRenderOptions options;
    change(options);
    return options;
}

} // namespace

void tst_SharePage::pageOfAFullRecipe()
{
    const RecipeShareViewModel model(ShareFixture::fullRecipe());
    // Checked first because a missing icon would otherwise surface as a long difference against
    // the reference, with no hint of the cause.
    QVERIFY2(model.promoIconDataURL.has_value(), "the app icon asset draws");
    QVERIFY(model.promoIconDataURL->startsWith("data:image/png;base64,iVBORw0KGgo"));
    QVERIFY(matchesGoldenFile(QStringLiteral("share-page-full.html"),
                              withIconMarker(model.renderHTML(RecipeShareRenderOptions::default_()), model)));
}

void tst_SharePage::pageWithoutPicturesSummaryOrTimes()
{
    Recipe recipe;
    recipe.id = QUuid(QStringLiteral("{00000000-0000-4000-8000-00000000000A}"));
    recipe.name = QStringLiteral("Toast");
    // Not empty, but nothing to show: the reference pins what the page makes of a summary of
    // blanks and line breaks.
    recipe.summary = QStringLiteral(" \n  \n");
    // Two sections without ingredients, one with a title that is present but empty and one with no
    // title at all, so the reference covers both forms.
    recipe.ingredientSectionList = {Recipe::IngredientSection(QString(), {}),
                                    Recipe::IngredientSection(std::nullopt, {})};
    RecipeShareViewModel model(recipe);
    // Without the icon the page does not depend on the asset's pixels and can be compared without
    // a marker.
    model.promoIconDataURL.reset();
    RecipeShareRenderOptions options;
    options.showAppLink = false;
    QVERIFY(matchesGoldenFile(QStringLiteral("share-page-bare.html"), model.renderHTML(options).toUtf8()));
}

void tst_SharePage::optionsSwitchParts_data()
{
    QTest::addColumn<RecipeShareRenderOptions>("options");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const QString h1 = QStringLiteral("<h1>");
    // Left open after the class, so the fragment matches whatever attributes follow. The other
    // picture and meta fragments work the same way.
    const QString hero = QStringLiteral("<img class=\"hero\"");
    const QString ogImage = QStringLiteral("<meta property=\"og:image\"");
    const QString twitterImage = QStringLiteral("<meta name=\"twitter:image\"");
    // The fixture's summary starts with two blanks and has asterisks around "warm". Finding the
    // text right behind the tag shows that the blanks are trimmed and the asterisks are left as
    // they are.
    const QString summary = QStringLiteral("<p>A *warm* soup");
    const QString ingredients = QStringLiteral("<h2>Ingredients</h2>");
    const QString steps = QStringLiteral("<ol class=\"instruction-list\">");
    const QString stepImage = QStringLiteral("<img class=\"instruction-image\"");
    // Matches the banner both as a link and as a plain block, so its absence rules out either
    // form.
    const QString banner = QStringLiteral("class=\"promo-banner\"");
    const QString link = QStringLiteral("<a class=\"promo-banner\" href=\"https://tolmerin.dev/savoro/\"");
    const QString cta = QStringLiteral("<div class=\"promo-cta-row\">");
    // The name's apostrophe appears escaped in the head as well, in the title and in the og:title
    // below.
    const QString title = QStringLiteral("<title>Nonna&#39;s");
    const QString ogTitle = QStringLiteral("<meta property=\"og:title\" content=\"Nonna&#39;s");

    QTest::newRow("defaults") << RecipeShareRenderOptions()
                              << QStringList{h1, hero, ogImage, twitterImage, summary, ingredients, steps, stepImage,
                                             link, cta}
                              << QStringList{};
    QTest::newRow("no title: the name stays in the head")
        << optionsWith([](auto &o) { o.includeTitle = false; }) << QStringList{title, ogTitle} << QStringList{h1};
    // The option governs the picture in the body; the previews that other sites build from the
    // head keep theirs.
    QTest::newRow("no hero: the image tags stay")
        << optionsWith([](auto &o) { o.includeHero = false; }) << QStringList{ogImage, twitterImage}
        << QStringList{hero};
    // Denies just the paragraph in the body. The row says nothing about a description in the head.
    QTest::newRow("no summary") << optionsWith([](auto &o) { o.includeSummary = false; }) << QStringList{}
                                << QStringList{summary};
    QTest::newRow("no ingredients") << optionsWith([](auto &o) { o.includeIngredients = false; }) << QStringList{}
                                    << QStringList{ingredients};
    // The option for step images is still on here, as the defaults row shows, but without the
    // steps there is no place for them.
    QTest::newRow("step images without steps")
        << optionsWith([](auto &o) { o.includeInstructions = false; }) << QStringList{}
        << QStringList{steps, stepImage};
    QTest::newRow("steps without images")
        << optionsWith([](auto &o) { o.includeInstructionImages = false; }) << QStringList{steps}
        << QStringList{stepImage};
    // The banner turns from a link into a plain block, and the row with the call to action goes
    // with the link.
    QTest::newRow("promotion without link")
        << optionsWith([](auto &o) { o.showAppLink = false; })
        << QStringList{QStringLiteral("<div class=\"promo-banner\" role=\"presentation\">")} << QStringList{link, cta};
    // The link option stays on, yet has no effect once the banner that would carry it is gone.
    QTest::newRow("link without promotion")
        << optionsWith([](auto &o) { o.includeAppPromo = false; }) << QStringList{} << QStringList{banner, cta};
}

void tst_SharePage::optionsSwitchParts()
{
    QFETCH(RecipeShareRenderOptions, options);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    const QString html = RecipeShareViewModel(ShareFixture::fullRecipe()).renderHTML(options);
    // An empty list passes without a check, so rows with nothing to expect on one side rely on the
    // other. A failure prints the fragment concerned.
    for (const QString &part : present)
        QVERIFY2(html.contains(part), qPrintable(part));
    for (const QString &part : absent)
        QVERIFY2(!html.contains(part), qPrintable(part));
}

void tst_SharePage::rootFontSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("declaration");
    // One decimal is written even for a whole number: 16 times 1.0 gives "16.0px" and not "16px".
    QTest::newRow("natural") << 1.0 << QStringLiteral("font-size: 16.0px;");
    // Unlimited, 16 times 0.5 would be 8.0. The scale is raised to 0.85, and 16 times 0.85 is
    // 13.6.
    QTest::newRow("below the floor") << 0.5 << QStringLiteral("font-size: 13.6px;");
    QTest::newRow("between") << 1.15 << QStringLiteral("font-size: 18.4px;");
    QTest::newRow("the ceiling") << 1.3 << QStringLiteral("font-size: 20.8px;");
    // Unlimited this would be 32.0; the scale is held at 1.3, and 16 times 1.3 is 20.8.
    QTest::newRow("above the ceiling") << 2.0 << QStringLiteral("font-size: 20.8px;");
    // Comparisons with NaN are false, so the order in which the limits are applied decides the
    // outcome. This row fixes it at the ceiling and keeps "nan" out of the stylesheet.
    QTest::newRow("not a number") << std::nan("") << QStringLiteral("font-size: 20.8px;");
}

void tst_SharePage::rootFontSize()
{
    QFETCH(double, scale);
    QFETCH(QString, declaration);

    // A locale that writes a decimal comma must not reach the stylesheet.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecipeShareRenderOptions options;
    options.fontScale = scale;
    const QString html = RecipeShareViewModel(ShareFixture::fullRecipe()).renderHTML(options);
    // Put back before the first check, because a failing QVERIFY2 returns at once and would leave
    // the German locale to the tests that follow.
    QLocale::setDefault(QLocale::c());
    // Takes the text behind the first ":root {" and cuts it at the next closing brace, which
    // leaves the declarations of that one block.
    const QString root = html.section(QStringLiteral(":root {"), 1, 1).section(QLatin1Char('}'), 0, 0);
    // The indentation and the line end are part of the match, so the font size has to be the
    // block's last declaration, and a number with extra digits would not pass.
    QVERIFY2(root.endsWith(QStringLiteral("            ") + declaration + QStringLiteral("\n        ")), qPrintable(root));
}

void tst_SharePage::escapingIsPerCodePoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("the five") << QStringLiteral("&<>\"'") << QStringLiteral("&amp;&lt;&gt;&quot;&#39;");
    // Quote and mark form one visible character, so code that compared whole characters would not
    // recognise the quote and let it end an attribute. The mark has to survive behind the entity.
    QTest::newRow("quote with a combining mark")
        << QStringLiteral("a\"\u0301 onload=x") << QStringLiteral("a&quot;\u0301 onload=x");
    QTest::newRow("apostrophe with combining marks")
        << QStringLiteral("'\u0308\u0301") << QStringLiteral("&#39;\u0308\u0301");
    QTest::newRow("less-than with a variation selector")
        << QStringLiteral("<\uFE0Fscript>") << QStringLiteral("&lt;\uFE0Fscript&gt;");
    // The joiner inside the emoji and the line break are not among the five characters and have to
    // come out untouched.
    QTest::newRow("emoji and line breaks kept")
        << QStringLiteral("\U0001F345\n\U0001F468\u200D\U0001F373") << QStringLiteral("\U0001F345\n\U0001F468\u200D\U0001F373");
}

void tst_SharePage::escapingIsPerCodePoint()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(escapeHTML(text), escaped);

    // Inside the page too: no raw quote or angle bracket of the name survives.
    Recipe recipe = ShareFixture::fullRecipe();
    // The name is used as element text, in an alt attribute and in a meta tag. A raw quote would
    // do its damage in the last two, so all three places are checked.
    recipe.name = text;
    const QString html = RecipeShareViewModel(recipe).renderHTML({});
    QVERIFY(html.contains(QStringLiteral("<h1>") + escaped + QStringLiteral("</h1>")));
    QVERIFY(html.contains(QStringLiteral("alt=\"") + escaped + QStringLiteral("\" />")));
    QVERIFY(html.contains(QStringLiteral("<meta property=\"og:title\" content=\"") + escaped + QStringLiteral("\" />")));
}

void tst_SharePage::pictureMediaTypeFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mediaType");
    QTest::newRow("jpeg") << ShareFixture::jpegBytes('x') << QStringLiteral("image/jpeg");
    QTest::newRow("png") << ShareFixture::pngBytes('x') << QStringLiteral("image/png");
    // The length is given because the bytes contain zeros; without it QByteArray would stop at the
    // first one and lose the "WEBP" that decides the type.
    QTest::newRow("webp") << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) << QStringLiteral("image/webp");
    QTest::newRow("gif") << QByteArray("GIF89a\x01\0\x01\0", 10) << QStringLiteral("image/gif");
    // Same container as WebP but with another form name at byte 8, so "RIFF" alone must not be
    // enough.
    QTest::newRow("riff that is no webp") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16)
                                          << QStringLiteral("application/octet-stream");
    // SVG is text without one of the known signatures and gets the generic type.
    QTest::newRow("svg text") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>")
                              << QStringLiteral("application/octet-stream");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("application/octet-stream");
    // Every remainder of Base64's three-byte groups, over all byte values.
    QByteArray everyByte(3 * 256, Qt::Uninitialized);
    // 7 and 256 share no factor, so any 256 steps in a row meet all byte values once, and 768
    // bytes hold each value three times. At i = 37 the product 259 wraps to 3.
    for (int i = 0; i < everyByte.size(); ++i)
        everyByte[i] = char((i * 7) % 256);
    QTest::newRow("whole groups") << everyByte << QStringLiteral("application/octet-stream");
    // 769 bytes leave one over, which Base64 pads with two equals signs; the next row leaves two
    // and needs one.
    QTest::newRow("one byte over") << everyByte + "A" << QStringLiteral("application/octet-stream");
    QTest::newRow("two bytes over") << everyByte + "AB" << QStringLiteral("application/octet-stream");
}

void tst_SharePage::pictureMediaTypeFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mediaType);
    // Built with Qt's own encoder, so the expected text does not depend on the code under test.
    const QString url = QStringLiteral("data:") + mediaType + QStringLiteral(";base64,") + QString::fromLatin1(bytes.toBase64());
    QCOMPARE(QString::fromLatin1(PictureDataURL(bytes).text()), url);
    // length() has to agree with the text exactly. For the 14 PNG bytes that is 22 characters of
    // prefix and 20 of Base64, 42 in all.
    QCOMPARE(PictureDataURL(bytes).length(), url.size());

    Recipe recipe = ShareFixture::fullRecipe();
    recipe.thumbnailData = bytes;
    // Index 0 is the heading "Soup"; the first step with a picture is at 1.
    recipe.instructions[1].imageData = bytes;
    const QString html = RecipeShareViewModel(recipe).renderHTML({});
    // The closing quote belongs to the match, so a URL with anything behind it would fail. The
    // empty row also shows that a picture without bytes still gets its tag.
    QVERIFY(html.contains(QStringLiteral("<img class=\"hero\" src=\"") + url + QLatin1Char('"')));
    QVERIFY(html.contains(QStringLiteral("<meta property=\"og:image\" content=\"") + url + QLatin1Char('"')));
    QVERIFY(html.contains(QStringLiteral("<img class=\"instruction-image\" src=\"") + url + QLatin1Char('"')));
}

void tst_SharePage::stepLabelsSkipHeadings()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Soup");
    recipe.instructions = {Recipe::Instruction(true, std::nullopt, QStringLiteral("First")),
                           Recipe::Instruction(false, ShareFixture::jpegBytes('a'), QStringLiteral("Chop")),
                           Recipe::Instruction(false, ShareFixture::jpegBytes('b'), QStringLiteral("Boil"))};
    const QString html = RecipeShareViewModel(recipe).renderHTML({});
    // A heading is an item of the same list, but in bold and without a number.
    QVERIFY(html.contains(QStringLiteral("<li class=\"instruction-step\"><strong>First</strong></li>")));
    QVERIFY(html.contains(QStringLiteral("<div class=\"instruction-label\">Step 1</div>")));
    QVERIFY(html.contains(QStringLiteral("alt=\"Photo of step 1\"")));
    QVERIFY(html.contains(QStringLiteral("<div class=\"instruction-label\">Step 2</div>")));
    QVERIFY(html.contains(QStringLiteral("alt=\"Photo of step 2\"")));
    // Three entries and two numbers: counting the heading would have made "Boil" step 3.
    QVERIFY(!html.contains(QStringLiteral("Step 3")));
}

void tst_SharePage::promoIconFallsBackToLetter()
{
    RecipeShareViewModel model(ShareFixture::fullRecipe());
    // renderHTML() reads the field when it is called, so clearing it after construction is enough
    // to get the fallback.
    model.promoIconDataURL.reset();
    const QString html = model.renderHTML({});
    // The fixture's name begins with N, so the letter does not come from the recipe.
    QVERIFY(html.contains(QStringLiteral(
        "<div class=\"promo-icon promo-icon--fallback\" aria-hidden=\"true\">S</div>\n")));
    QVERIFY(!html.contains(QStringLiteral("background-image: url(")));
}

// The stock main() is enough here, as no page is loaded into the engine.
QTEST_MAIN(tst_SharePage)
#include "tst_SharePage.moc"
