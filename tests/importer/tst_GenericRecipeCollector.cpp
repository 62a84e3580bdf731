// What the generic reader takes for the heading of a recipe's part, in the
// languages it reads; which yield a page's text labels; and that a page's
// class names are found for the readers that look for a plugin's or a
// microformat's markup.

#include "Data/Importer/GenericRecipeCollector.h"
#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/PageClasses.h"

#include <QTest>

using Kind = GenericRecipeCollector::HeadingKind;
// Lets the enum be stored in a QVariant, which the test table needs for its Kind column. The macro
// has to stand outside any namespace or class.
Q_DECLARE_METATYPE(GenericRecipeCollector::HeadingKind)

class tst_GenericRecipeCollector : public QObject
{
    Q_OBJECT

private slots:
    void kindOfHeading_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<Kind>("kind");
        // Fixes the types of a row. Streaming values straight into newRow() would leave a wrong
        // type to be noticed only at run time.
        const auto row = [](const char *name, const QString &heading, Kind kind) {
            QTest::newRow(name) << heading << kind;
        };
        row("english", QStringLiteral("Ingredients"), Kind::ingredients);
        // The number in front and the colon behind are ignored when the word is looked up.
        row("with a colon and a number", QStringLiteral("2. Ingredients:"), Kind::ingredients);
        // Words after the heading word are allowed when they give a yield, as here and in the
        // German row.
        row("for a yield", QStringLiteral("Ingredients for 4 people"), Kind::ingredients);
        row("german", QStringLiteral("Zutaten für 2 Portionen"), Kind::ingredients);
        row("french", QStringLiteral("Ingrédients"), Kind::ingredients);
        row("italian", QStringLiteral("Ingredienti"), Kind::ingredients);
        row("dutch", QStringLiteral("Ingrediënten"), Kind::ingredients);
        row("spanish and portuguese", QStringLiteral("Ingredientes"), Kind::ingredients);
        row("polish", QStringLiteral("Składniki"), Kind::ingredients);
        row("swedish", QStringLiteral("INGREDIENSER"), Kind::ingredients);
        row("russian", QStringLiteral("Ингредиенты"), Kind::ingredients);
        row("hungarian", QStringLiteral("Hozzávalók"), Kind::ingredients);
        // The yield follows in full-width brackets with no space before them, so the word cannot
        // be found by splitting at spaces.
        row("japanese", QStringLiteral("材料（2人分）"), Kind::ingredients);
        row("method", QStringLiteral("Method"), Kind::steps);
        row("directions", QStringLiteral("Directions"), Kind::steps);
        row("preparation", QStringLiteral("Preparation"), Kind::steps);
        row("zubereitung", QStringLiteral("Zubereitung"), Kind::steps);
        row("préparation", QStringLiteral("Préparation :"), Kind::steps);
        row("preparazione", QStringLiteral("Preparazione"), Kind::steps);
        row("bereiding", QStringLiteral("Bereiding"), Kind::steps);
        row("modo de preparo", QStringLiteral("Modo de preparo"), Kind::steps);
        row("przygotowanie", QStringLiteral("Przygotowanie"), Kind::steps);
        row("приготовление", QStringLiteral("Приготовление"), Kind::steps);
        // A word for preparation followed by a time labels that time and does not open the steps.
        // The same goes for the compound "Zubereitungszeit" and for "15 min" without a word for
        // time.
        row("preparation time", QStringLiteral("Preparation time: 10 minutes"), Kind::none);
        row("zubereitungszeit", QStringLiteral("Zubereitungszeit"), Kind::none);
        row("preparation with minutes", QStringLiteral("Préparation 15 min"), Kind::none);
        // "Method" has to match as a whole word and not as the beginning of a longer one.
        row("a word that only starts the same", QStringLiteral("Methodology"), Kind::none);
        // The word has to open the heading. Here and in the jump link it comes later, so neither
        // counts.
        row("the word later in a sentence", QStringLiteral("Key ingredients of a good routine"), Kind::none);
        row("jump link", QStringLiteral("Jump to ingredients"), Kind::none);
        // Begins with the right word, but is running text and too long for a heading.
        row("a long line", QStringLiteral("Ingredients are what this long sentence talks about at some length"),
            Kind::none);
        row("empty", QString(), Kind::none);
    }

    void kindOfHeading()
    {
        QFETCH(QString, heading);
        QFETCH(Kind, kind);
        QCOMPARE(GenericRecipeCollector::kindOf(heading), kind);
    }

    void labelledYield_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("yield");
        const auto row = [](const char *name, const char *body, const char *yield) {
            QTest::newRow(name) << QByteArray(body) << QString::fromUtf8(yield);
        };
        // When the label comes first, only what follows it is returned, even if the number sits in
        // an element of its own.
        row("label and number in one line", "<ul><li class='servings'>Serves <strong>5</strong></li></ul>", "5");
        row("label in bold, number on the next line", "<p><b>Makes:</b><br>12</p>", "12");
        // The step is long, but the label fills a short bold element by itself. Compare the last
        // row, where "serves 4" is in the middle of a sentence and gives nothing.
        row("bold label at the end of a step",
            "<ol><li>Cool and freeze for up to 3 months, if you like a long sentence. <b>Serves 4</b></li></ol>",
            "4");
        // When the number comes first, the text is returned whole, with its word, and is not cut
        // down to "4".
        row("number first", "<div class='portions'><span>4 Portionen</span></div>", "4 Portionen");
        row("range first", "<div>2 - 4 porcje</div>", "2 - 4 porcje");
        // The label ends one paragraph and the value fills the next, so the search has to look
        // past the label's own element.
        row("value apart from its label", "<div><p>Ración para:</p><p>1 personas</p></div>", "1 personas");
        row("in a heading", "<h4>Makes 1 slice = 12 pieces</h4>", "1 slice = 12 pieces");
        // The order in the page decides: 6 stands before 2.
        row("first one wins", "<p>Serves: 6</p><div class='more'><p>Serves 2</p></div>", "6");
        row("no number", "<p>Serves as a side dish</p>", "");
        // The 3 belongs to the drawers, and the item with "Servings" has no number. The two must
        // not be put together.
        row("a count of other things", "<ul><li>3 drawers</li><li>Servings of advice: many</li></ul>", "");
        // The content of a script is not text that the page shows.
        row("inside a script", "<script>var servings = 'Serves 4';</script>", "");
        row("a long text around it", "<p>This dish serves 4 people when it is eaten with bread and a salad on the side.</p>",
            "");
    }

    void labelledYield()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, yield);
        const HtmlDocument document = HtmlDocument::parse("<html><body>" + body + "</body></html>");
        QCOMPARE(GenericRecipeCollector::labelledYield(document), yield);
    }

    void pageClasses()
    {
        // The class attribute has spaces at both ends and a tab between its names, so it must be
        // split at any white space and leave no empty name.
        const HtmlDocument document = HtmlDocument::parse(
            "<html><body><div class=' wprm-recipe\tcard  '><p class='hrecipe'>x</p></div></body></html>");
        const PageClasses classes = PageClasses::of(document);
        QVERIFY(classes.contains(u"wprm-recipe"));
        QVERIFY(classes.contains(u"card"));
        QVERIFY(classes.contains(u"hrecipe"));
        // Names are compared whole and as written: "hrecipe" on the page does not answer for
        // "h-recipe".
        QVERIFY(!classes.contains(u"h-recipe"));
        QVERIFY(classes.containsPrefix(u"wprm-"));
        QVERIFY(!classes.containsPrefix(u"tasty-recipes"));
        // Each name begins with the empty text, so on a page that has classes an empty prefix is
        // found.
        QVERIFY(classes.containsPrefix(u""));
    }
};

QTEST_GUILESS_MAIN(tst_GenericRecipeCollector)
#include "tst_GenericRecipeCollector.moc"
