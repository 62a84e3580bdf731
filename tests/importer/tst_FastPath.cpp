// The import without the page's whole tree must give what the full parse
// gives: on every saved page of the measuring corpus (when it is there), on
// the test pages, and on small pages made to lead the quick pass astray.

#include "CorpusCase.h"
#include "Data/Importer/Parser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers cannot tell
// the two apart.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Turns a result into one text, so that errors and recipes can be compared with a single QCOMPARE.
// What is not written here is not compared: a new draft field has to be added before these tests
// can notice a difference in it.
QString describe(const Parser::Result &result)
{
    // Errors are compared by kind only, and the wording of their detail may differ.
    if (const auto *error = std::get_if<ImportError>(&result))
        return QStringLiteral("error %1").arg(int(error->kind()));
    const RecipeDraft &draft = std::get<RecipeDraft>(result);
    // A missing time is written as -1, which keeps it apart from a time of 0 seconds.
    QStringList out{draft.name, draft.summary, draft.yield, QString::number(draft.preparationTime.value_or(-1)),
        QString::number(draft.cookingTime.value_or(-1)), QString::number(draft.totalTime.value_or(-1)), draft.videoUrl};
    for (const auto &group : draft.ingredientGroups)
        out << QStringLiteral("group ") + group.title << group.lines;
    // The leading word keeps a section apart from a step with the same text.
    for (const auto &step : draft.steps)
        out << (step.isSection ? QStringLiteral("section ") : QStringLiteral("step ")) + step.text + u' ' + step.imageUrl;
    for (const auto &image : draft.images)
        out << QStringLiteral("image %1 %2x%3").arg(image.url).arg(image.width).arg(image.height);
    return out.join(u'\n');
}

// Pages on which the quick pass is taken must give the full parse's recipe;
// the others go through the full parse anyway.
void compareBothWays(const QByteArray &html, const QUrl &url, bool *wentFast = nullptr)
{
    // parseFast() gives no value for a page it leaves to the full parse, so its recipe is compared
    // only when there is one. parse(), which chooses the way itself, is compared on each page.
    const Parser parser;
    const std::optional<RecipeDraft> fast = parser.parseFast(html, url);
    const QString full = describe(parser.parseFull(html, url));
    if (fast)
        QCOMPARE(describe(*fast), full);
    QCOMPARE(describe(parser.parse(html, url)), full);
    // A failed QCOMPARE above returns before this line, so the caller's flag keeps the value it
    // started with.
    if (wentFast)
        *wentFast = fast.has_value();
}

// Holds a name, ingredients and steps, which is enough for the quick pass. Some rows below alter
// it by replacing "Boil." or "</script>". If those words change here, the replacements find
// nothing and the rows silently test the plain script.
const char *const recipeScript = R"(<script type="application/ld+json">{"@type": "Recipe", "name": "Soup",
    "recipeIngredient": ["1 onion", "2 carrots"], "recipeInstructions": ["Chop.", "Boil."]}</script>)";

// Declares no character set, so a page has one only where a row puts it in the head.
QByteArray page(const QByteArray &head, const QByteArray &body)
{
    return "<!DOCTYPE html><html><head>" + head + "</head><body>" + body + "</body></html>";
}

} // namespace

class tst_FastPath : public QObject
{
    Q_OBJECT

private slots:
    void savedPages()
    {
        const QList<CorpusCase> cases = CorpusCase::load(CorpusCase::find(QStringLiteral(SAVORO_TEST_DATA_DIR)));
        // The corpus is optional. Without it the test is skipped and does not pass as if pages had
        // been compared.
        if (cases.isEmpty())
            QSKIP("the saved pages (shared/corpus/recipe-pages) are not beside the repository");
        int pages = 0;
        int fast = 0;
        for (const CorpusCase &entry : cases) {
            bool wentFast = false;
            compareBothWays(readFile(entry.htmlPath), entry.url, &wentFast);
            // A QCOMPARE that fails inside compareBothWays() only leaves that function. This check
            // ends the loop and names the page that differs.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("differs on ") + entry.id));
            ++pages;
            fast += wentFast ? 1 : 0;
        }
        qInfo("%d of %d saved pages read without the whole tree", fast, pages);
        QVERIFY(pages > 0);
        // If the quick pass declined each page, the comparisons would hold without ever testing
        // it, so at least one page has to go that way.
        QVERIFY(fast > 0);
    }

    void testPages()
    {
        QStringList files;
        for (const QString &folder : {QStringLiteral(SAVORO_TEST_DATA_DIR "/importer"),
                 QStringLiteral(SAVORO_TEST_DATA_DIR "/../../fuzz/seeds/parser")}) {
            QDirIterator it(folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
        }
        // A wrong folder gives an empty list, and the loop below would then pass without comparing
        // anything.
        QVERIFY(!files.isEmpty());
        for (const QString &file : std::as_const(files)) {
            compareBothWays(readFile(file), QUrl(QStringLiteral("https://example.org/recipe")));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("differs on ") + file));
        }
    }

    void madePages_data()
    {
        QTest::addColumn<QByteArray>("html");
        // Says whether the quick pass must take the page. Both ways have to give the same recipe
        // in either case.
        QTest::addColumn<bool>("fast");
        // Splits the two ingredients of recipeScript into the groups "Base" and "Top". The JSON-LD
        // lists them without groups, so group titles in the result can come only from this card.
        const QByteArray card = R"(<div class="wprm-recipe-container"><div class="wprm-recipe-ingredient-group">)"
                                R"(<h3 class="wprm-recipe-group-name">Base</h3><ul><li class="wprm-recipe-ingredient">1 onion</li></ul></div>)"
                                R"(<div class="wprm-recipe-ingredient-group"><h3 class="wprm-recipe-group-name">Top</h3>)"
                                R"(<ul><li class="wprm-recipe-ingredient">2 carrots</li></ul></div></div>)";
        QTest::newRow("complete JSON-LD") << page(recipeScript, "<p>Text</p>") << true;
        QTest::newRow("JSON-LD in the body, meta picture") << page(R"(<meta property="og:image" content="/a.jpg">)",
            QByteArray("<main><article>") + recipeScript + "</article></main>") << true;
        QTest::newRow("card groups applied") << page(recipeScript, card) << true;
        // The two p elements are never closed, so the card has to be found and cut out correctly
        // although start and end tags around it do not pair up.
        QTest::newRow("card among other markup") << page(recipeScript, "<section><p>a<p>b" + card + "<div>c</div></section>") << true;
        // The content of a script is plain text to HTML. The "</div>" inside the JSON string must
        // not close an element.
        QTest::newRow("script text with tags and end tags") << page(QByteArray(recipeScript).replace("Boil.", "Boil <b>well</b> </div>."), {}) << true;
        // Markup in a comment is not part of the page, so a quick search for the script's text
        // alone would wrongly find a recipe here.
        QTest::newRow("recipe in a comment is no recipe")
            << page("<!-- " + QByteArray(recipeScript) + " -->", "<h1>Soup</h1>") << false;
        // The steps stand only in the page's text under a heading, and finding them takes the full
        // parse.
        QTest::newRow("JSON-LD without steps") << page(R"(<script type="application/ld+json">{"@type": "Recipe",)"
                                                       R"( "name": "Soup", "recipeIngredient": ["1 onion"]}</script>)",
                                                  "<h2>Method</h2><ol><li>Boil.</li></ol>") << false;
        QTest::newRow("microdata beside the JSON-LD") << page(recipeScript, R"(<div itemscope itemtype="https://schema.org/Recipe">)"
                                                                R"(<span itemprop="recipeYield">4</span></div>)") << true;
        // A whole recipe as microdata. The rows below cut or change it by its exact wording,
        // including the space after "itemscope", so edit them together.
        const QByteArray microdata = R"(<article itemscope itemtype="http://schema.org/Recipe"><h1 itemprop="name">Soup</h1>)"
                                     R"(<ul><li itemprop="recipeIngredient">1 onion</li></ul><meta itemprop="totalTime" content="PT20M">)"
                                     R"(<ol><li itemprop="recipeInstructions">Boil.</li></ol></article>)";
        QTest::newRow("complete microdata in dense markup")
            << page(R"(<meta property="og:image" content="/a.jpg">)", "<ul><li><b>a</b> b</li><li>c</li></ul>" + microdata + "<p>d</p>") << true;
        // itemref adds an element that lies outside the article, so reading the article by itself
        // would miss the yield.
        QTest::newRow("microdata that refers elsewhere")
            << page({}, QByteArray(microdata).replace("itemscope ", R"(itemscope itemref="more" )") + R"(<p id="more" itemprop="recipeYield">4</p>)")
            << false;
        QTest::newRow("microdata without steps, steps under a heading")
            << page({}, QByteArray(microdata).replace(R"(<ol><li itemprop="recipeInstructions">Boil.</li></ol>)", "")
                        + "<h2>Instructions</h2><ol><li>Boil.</li></ol>") << false;
        QTest::newRow("microformat recipe") << page(recipeScript, R"(<div class="hrecipe"><span class="yield">4</span></div>)") << false;
        QTest::newRow("another character set") << page(R"(<meta charset="windows-1252">)" + QByteArray(recipeScript), "\xe9") << false;
        // In UTF-8 the byte E9 opens a sequence of three bytes, but "<" follows it, so the page is
        // not valid UTF-8.
        QTest::newRow("bytes that are not UTF-8") << page(recipeScript, "<p>caf\xe9</p>") << false;
        // The length is given because a QByteArray made from a plain literal would end at the NUL
        // byte. The 10 bytes are 3 for <p>, 3 for a, NUL and b, and 4 for </p>.
        QTest::newRow("NUL byte") << page(recipeScript, QByteArray("<p>a\0b</p>", 10)) << false;
        QTest::newRow("comment without its end") << page(recipeScript, "<!-- never closed <p>x</p>") << false;
        QTest::newRow("script without its end") << page(recipeScript, "<script>var a = 1;") << false;
        // An end tag's name must be followed by a space, a slash or ">", so "</script:" does not
        // end the script, and what follows still belongs to it.
        QTest::newRow("script ended by a longer name")
            << page(QByteArray(recipeScript).replace("</script>", "</script:</head>"), R"(<div class="wprm-recipe-ingredient-group">x</div>)")
            << false;
        QTest::newRow("element name the parser reads its own way") << page(recipeScript, "<div\"x\">a</div>") << false;
        QTest::newRow("card without its end")
            << page(recipeScript, R"(<div class="wprm-recipe-ingredient-group"><ul><li>1 onion</li></ul>)") << false;
        // The open quote takes in the ">" and all that follows, so the tag has no clear end.
        QTest::newRow("attribute quote never closed") << page(recipeScript, "<p class=\"a>b</p>") << false;
    }

    void madePages()
    {
        QFETCH(QByteArray, html);
        QFETCH(bool, fast);
        bool wentFast = false;
        compareBothWays(html, QUrl(QStringLiteral("https://example.org/recipe")), &wentFast);
        // Checked in both directions: a page taken by mistake fails, and so does a page that is
        // needlessly left to the full parse.
        QCOMPARE(wentFast, fast);
    }

    void cardGroupsReachTheQuickPath()
    {
        const QByteArray html = page(recipeScript,
            R"(<div class="wprm-recipe-ingredient-group"><h3 class="wprm-recipe-group-name">Base</h3>)"
            R"(<ul><li class="wprm-recipe-ingredient">1 onion</li><li class="wprm-recipe-ingredient">2 carrots</li></ul></div>)");
        const std::optional<RecipeDraft> recipe = Parser().parseFast(html, QUrl(QStringLiteral("https://example.org/r")));
        // Has to come before the recipe is used, as the optional is empty when the quick pass
        // declines the page.
        QVERIFY(recipe);
        // value(0) gives an empty group when the list is empty, so a missing group shows as a
        // wrong title and not as a crash.
        QCOMPARE(recipe->ingredientGroups.value(0).title, QStringLiteral("Base"));
    }
};

QTEST_GUILESS_MAIN(tst_FastPath)
#include "tst_FastPath.moc"
