/*
 * Checks how a search text becomes a highlight: the first match is found as a position and length
 * in the shown text, a style is laid over that range, and the styled runs are turned into rich
 * text. Positions and lengths count UTF-16 units, as in QString, so accents, emoji and letters
 * that change length in lower case are the hard cases. Fixed cases and a seeded random loop cover
 * the matching; the other tests compare runs and finished rich text.
 */
#include "Search/SearchMatch.h"
#include "Search/SearchResultModel.h"
#include "Search/StyledString.h"
#include "Search/StyledText.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextBoundaryFinder>

Q_DECLARE_METATYPE(std::optional<SearchMatch::Range>)

namespace {

// The return type is the optional itself, because a value streamed into a data row must have
// exactly the type its column was declared with.
std::optional<SearchMatch::Range> range(qsizetype position, qsizetype length)
{
    return SearchMatch::Range{position, length};
}

// Positions between user-perceived characters of the text.
QList<qsizetype> boundaries(const QString &text)
{
    // Starts with 0 and ends with the text's length, so an empty text gives just {0}. An "e" with
    // a combining accent followed by "a" gives 0, 2, 3: there is no cut between the letter and its
    // mark.
    QList<qsizetype> list{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        list << at;
    return list;
}

} // namespace

// The highlight of the search rows: where the first match lies in the shown text, and
// the styled text that draws it.
class tst_SearchHighlight : public QObject
{
    Q_OBJECT

private slots:
    void firstMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<std::optional<SearchMatch::Range>>("expected");
        QTest::newRow("first occurrence only") << "Pasta with pasta sauce" << "pa" << range(0, 2);
        QTest::newRow("letter case does not matter") << "Pasta" << "PAS" << range(0, 3);
        QTest::newRow("accents count") << "Crème brûlée" << "creme" << std::optional<SearchMatch::Range>();
        QTest::newRow("accented search finds accented") << "Crème brûlée" << "CRÈME" << range(0, 5);
        // The range is measured in the text, not in the search: C, r, e and the combining mark
        // take 4 units.
        QTest::newRow("decomposed text, composed search") << "Cre\u0300me" << "crè" << range(0, 4);
        QTest::newRow("a base letter is not its accented form") << "Cre\u0300me" << "cre" << std::optional<SearchMatch::Range>();
        // İ becomes two units in lower case, so a position taken from a lower-cased copy would be
        // 10; in the text itself eight letters and a space put the match at 9.
        QTest::newRow("after a letter that lower-cases longer") << "İstanbul pasta" << "pasta" << range(9, 5);
        QTest::newRow("on a letter that lower-cases longer") << "İstanbul" << "i̇s" << range(0, 2);
        QTest::newRow("after emoji") << "🍅🍅 soup" << "soup" << range(5, 4);
        // The search is the first code point of a joined sequence, so a match would end inside the
        // one character the user sees.
        QTest::newRow("an emoji sequence is one character") << "👩‍🍳 cook" << "👩" << std::optional<SearchMatch::Range>();
        QTest::newRow("ingredient line with its dash") << "- 200 g pasta" << "pasta" << range(8, 5);
        QTest::newRow("empty search text") << "Pasta" << "" << std::optional<SearchMatch::Range>();
        QTest::newRow("empty text") << "" << "pa" << std::optional<SearchMatch::Range>();
        QTest::newRow("leading space counts") << "Egg soup" << " egg" << std::optional<SearchMatch::Range>();
    }

    void firstMatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(std::optional<SearchMatch::Range>, expected);
        QCOMPARE(SearchMatch::firstMatch(text, search), expected);
    }

    // Over random texts of marks, emoji, letters that change length when lower-cased
    // and both sigmas, every match lies inside the text and on character boundaries.
    void matchesStayInsideTheText()
    {
        const QStringList pieces = {QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("\u0301"),
            QStringLiteral("\u0323"), QStringLiteral("é"), QStringLiteral("İ"), QStringLiteral("i"),
            QStringLiteral("Σ"), QStringLiteral("σ"), QStringLiteral("ς"), QStringLiteral("ß"), QStringLiteral("ẞ"),
            QStringLiteral("🍅"), QStringLiteral("👩‍🍳"), QStringLiteral("🇫🇷"), QStringLiteral(" "),
            QStringLiteral("ﬁ"), QStringLiteral("Ǆ"), QStringLiteral("\uFE0F")};
        // A fixed seed gives the same texts in each run, so a failing round can be repeated.
        QRandomGenerator random(20261229);
        int found = 0;
        for (int round = 0; round < 3000; ++round) {
            QString text, search;
            for (int i = random.bounded(12); i > 0; --i)
                text += pieces.at(random.bounded(pieces.size()));
            for (int i = 1 + random.bounded(3); i > 0; --i)
                search += pieces.at(random.bounded(pieces.size()));
            // Half the searches are cut from the text itself, so that many match.
            if (round % 2 && !text.isEmpty()) {
                // The cut is made at any unit, so it can start between a letter and its mark or
                // inside a surrogate pair; upper-casing can also change its length, as with ß.
                const qsizetype start = random.bounded(text.size());
                search = text.mid(start, 1 + random.bounded(4)).toUpper();
            }
            const std::optional<SearchMatch::Range> match = SearchMatch::firstMatch(text, search);
            if (!match)
                continue;
            ++found;
            const QList<qsizetype> cuts = boundaries(text);
            // The end is checked as well as the start. In "e" plus a combining accent, a match of
            // 0+1 lies inside the text but is refused, as 1 is not a cut.
            if (match->position < 0 || match->length <= 0 || match->position + match->length > text.size()
                || !cuts.contains(match->position) || !cuts.contains(match->position + match->length))
                QFAIL(qPrintable(QStringLiteral("match %1+%2 of \"%3\" in \"%4\"")
                                     .arg(QString::number(match->position), QString::number(match->length), search, text)));
            // The highlighted text is the whole text again, styled.
            StyledString styled(text);
            styled.setStyle(TextStyle::bold(), match->position, match->length);
            QString joined;
            for (const StyledString::Run &run : styled.runs())
                joined += run.text;
            QCOMPARE(joined, text);
        }
        // Rounds without a match check nothing, so a search that never matched would pass the
        // loop; more than 500 of the 3000 have to match.
        QVERIFY(found > 500);
    }

    void runs()
    {
        QCOMPARE(StyledString().runs().size(), 0);
        QCOMPARE(StyledText::richText(StyledString()), QString());

        const StyledString plain(QStringLiteral("Soup"));
        QCOMPARE(plain.runs().size(), 1);
        QCOMPARE(plain.runs().first().styles.size(), 0);
        QCOMPARE(StyledText::richText(plain), QStringLiteral("Soup"));

        StyledString styled(QStringLiteral("Pasta with pasta"));
        styled.setStyle(TextStyle::foregroundColor(Qt::black), 0, 2);
        styled.setStyle(TextStyle::bold(), 0, 2);
        QCOMPARE(StyledText::richText(styled), QStringLiteral("<font color=\"#000000\"><b>Pa</b></font>sta with pasta"));

        // A style of the same key replaces the one there, and only there.
        StyledString recoloured(QStringLiteral("abcd"), {TextStyle::foregroundColor(Qt::red)});
        // Blue covers units 1 and 2, which splits the single red run into "a", "bc" and "d".
        recoloured.setStyle(TextStyle::foregroundColor(Qt::blue), 1, 2);
        const QList<StyledString::Run> parts = recoloured.runs();
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0).text, QStringLiteral("a"));
        QCOMPARE(parts.at(1).styles, QList<TextStyle>{TextStyle::foregroundColor(Qt::blue)});
        QCOMPARE(parts.at(2).styles, QList<TextStyle>{TextStyle::foregroundColor(Qt::red)});
        // A range beyond the text is cut to it.
        recoloured.setStyle(TextStyle::bold(), 3, 10);
        QCOMPARE(recoloured.runs().last().text, QStringLiteral("d"));
    }

    void recipeTextIsEscapedCodePointByCodePoint()
    {
        // A quote followed by a combining mark is still escaped.
        const QString name = QStringLiteral("<b>Tom & \"Jerry\"\u0301's</b>");
        // "Tom" starts at 3 in the name but comes after nine characters once "<b>" is escaped, so
        // the highlight has to fall on the right letters in spite of the escaping.
        const QString rich = SearchResultModel::highlighted(name, QStringLiteral("tom"), Qt::black);
        QCOMPARE(rich, QStringLiteral("&lt;b&gt;<font color=\"#000000\"><b>Tom</b></font> &amp; &quot;Jerry&quot;\u0301&apos;s&lt;/b&gt;"));
    }

    void ingredientLines()
    {
        Recipe recipe;
        recipe.ingredientSectionList = {
            Recipe::IngredientSection(std::nullopt, {Recipe::IngredientSection::Ingredient(QStringLiteral("200 g pasta")),
                Recipe::IngredientSection::Ingredient(QStringLiteral("1 onion"))}),
            Recipe::IngredientSection(QStringLiteral("Sauce"),
                {Recipe::IngredientSection::Ingredient(QStringLiteral("pasta water, pasta"))})};
        // Lines from both sections come out as one flat list. "1 onion" and the section title are
        // left out, and in "pasta water, pasta" just the first match is marked.
        QCOMPARE(SearchResultModel::ingredientLines(recipe, QStringLiteral("pasta"), Qt::black),
            (QStringList{QStringLiteral("- 200 g <font color=\"#000000\"><b>pasta</b></font>"),
                QStringLiteral("- <font color=\"#000000\"><b>pasta</b></font> water, pasta")}));
        // An empty search gives no lines at all, not the whole ingredient list.
        QCOMPARE(SearchResultModel::ingredientLines(recipe, QString(), Qt::black), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_SearchHighlight)
#include "tst_SearchHighlight.moc"
