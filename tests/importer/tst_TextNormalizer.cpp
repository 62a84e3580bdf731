/*
 * Pins down how raw recipe text from web pages is turned into plain text, lines and steps, using
 * tables of input and expected output. Qt Test runs each "_data" slot first and then calls the
 * slot of the same name once per row, where QFETCH reads the columns by name. The rows come in
 * opposing pairs: some show what must be changed or split, others show similar text that must stay
 * whole. A change to one rule should therefore be checked against both sorts.
 */
#include "Data/Importer/TextNormalizer.h"

#include <QTest>

class tst_TextNormalizer : public QObject
{
    Q_OBJECT

private slots:
    void clean_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Decoding has to be repeated: "&amp;amp;" becomes "&amp;" and then "&".
        QTest::newRow("double-encoded") << "Mac &amp;amp; cheese" << "Mac & cheese";
        // Tags are removed after decoding, since "&lt;b&gt;" only becomes a tag once decoded.
        QTest::newRow("encoded markup") << "1 &lt;b&gt;big&lt;/b&gt; onion" << "1 big onion";
        // Decimal 189 and hexadecimal BD are the same character, U+00BD.
        QTest::newRow("numeric references") << "&#189; cup &#xBD; cup" << "½ cup ½ cup";
        // Zero, a surrogate, a number above 10FFFF and an unknown name stand for no character, so
        // the references stay as written.
        QTest::newRow("invalid references stay") << "&#0; &#xD800; &#99999999; &bogus;" << "&#0; &#xD800; &#99999999; &bogus;";
        QTest::newRow("legacy without semicolon") << "salt &amp pepper" << "salt & pepper";
        // Taking "< 6 and 7 >" for a tag would leave "5 3".
        QTest::newRow("less-than is not markup") << "5 < 6 and 7 > 3" << "5 < 6 and 7 > 3";
        QTest::newRow("block tags break words") << "Mix<br>well</p><p>now" << "Mix well now";
        // Tabs, line breaks and no-break spaces collapse to one space, the zero-width space leaves
        // nothing behind, and the ends are trimmed.
        QTest::newRow("whitespace collapsed") << "  a\t\n b\u00a0\u00a0c\u200b " << "a b c";
        QTest::newRow("doubled brackets") << "2 cloves ((minced))" << "2 cloves (minced)";
        // The text ends in "))" but does not begin with "((", so the brackets are two real levels
        // and both stay.
        QTest::newRow("nested brackets kept") << "lime (for serving (optional))" << "lime (for serving (optional))";
        QTest::newRow("unbalanced brackets") << "a ((b) c" << "a ((b) c";
        // Unicode compatibility normalisation would break "¾" into three characters; the sign must
        // survive.
        QTest::newRow("vulgar fraction kept") << "¾ cup" << "¾ cup";
    }

    void clean()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TextNormalizer::clean(text), expected);
    }

    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // A carriage return with its line feed counts as one break, and the blank line yields no
        // entry.
        QTest::newRow("line breaks") << "1 egg\r\n2 cups flour\n\nsalt" << QStringList{"1 egg", "2 cups flour", "salt"};
        QTest::newRow("markup") << "<p>Mix.</p><p>Bake.</p>" << QStringList{"Mix.", "Bake."};
        QTest::newRow("br") << "a<br/>b<BR>c" << QStringList{"a", "b", "c"};
        // The result is an empty list, not a list holding an empty string.
        QTest::newRow("only blanks") << " \n \n" << QStringList{};
        // List items are often left unclosed, so an opening tag must break the line by itself.
        QTest::newRow("opening tags only") << "<ol><li>Heat.<li>Mix.</ol>" << QStringList{"Heat.", "Mix."};
        QTest::newRow("paragraph boundary parts sentences")
            << "Verwarm de oven op 200 graden.</p><p>Verhit de olie." << QStringList{"Verwarm de oven op 200 graden.", "Verhit de olie."};
        QTest::newRow("escaped markup") << "&lt;p&gt;Heat.&lt;/p&gt;&lt;p&gt;Mix.&lt;/p&gt;" << QStringList{"Heat.", "Mix."};
        // Two rounds of decoding are needed before "<br>" appears, so splitting has to come after
        // decoding is complete.
        QTest::newRow("twice-escaped markup") << "Heat.&amp;lt;br&amp;gt;Mix." << QStringList{"Heat.", "Mix."};
        QTest::newRow("unicode line separator") << "Heat.\u2028Mix." << QStringList{"Heat.", "Mix."};
        QTest::newRow("inline markup stays in its line") << "Add <b>salt</b>, then <i>pepper</i>." << QStringList{"Add salt, then pepper."};
        QTest::newRow("heading inside") << "<h3>Sauce</h3>Stir." << QStringList{"Sauce", "Stir."};
        QTest::newRow("less-than is text") << "Bake < 10 min.\nServe." << QStringList{"Bake < 10 min.", "Serve."};
    }

    void splitLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(TextNormalizer::splitLines(text), expected);
    }

    void splitSteps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // A seam is a sentence end followed directly by a capital, with no space between.
        QTest::newRow("glued paragraphs") << "Verwarm de oven op 200 graden.Verhit de olie.Klaar!Serveer."
                                          << QStringList{"Verwarm de oven op 200 graden.", "Verhit de olie.", "Klaar!", "Serveer."};
        QTest::newRow("and its lines") << "Heat.\nMix it well.Bake." << QStringList{"Heat.", "Mix it well.", "Bake."};
        // "St.Louis" has a capital followed by small letters, just like a real seam, so only the
        // text before the full stop can tell them apart.
        QTest::newRow("abbreviations are no seam") << "Bake (e.g.The big tray) in St.Louis style."
                                                   << QStringList{"Bake (e.g.The big tray) in St.Louis style."};
        QTest::newRow("numbers are no seam") << "Bake at 180.Then 2.5 cups." << QStringList{"Bake at 180.Then 2.5 cups."};
        // "oil." could end a sentence, but "USA" does not look like an ordinary capitalised word,
        // so the text stays whole.
        QTest::newRow("capitals alone are no seam") << "Add the oil.USA style." << QStringList{"Add the oil.USA style."};
    }

    void splitSteps()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(TextNormalizer::splitSteps(text), expected);
    }

    void splitEnumerated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Markers may end in "." or ")" and may touch the sentence before. The "1." in "1.5" is no
        // marker; after 2 the next number is 3.
        QTest::newRow("run together") << "1. Heat.2. Mix 1.5 cups. 3) Bake." << QStringList{"Heat.", "Mix 1.5 cups.", "Bake."};
        QTest::newRow("no space after the number") << "1.切丁 2.炒" << QStringList{"切丁", "炒"};
        // Text that is not accepted as a list comes back unchanged as the single entry, numbers
        // included.
        QTest::newRow("numbers not from one") << "Use 2. Then 3. later" << QStringList{"Use 2. Then 3. later"};
        QTest::newRow("text before the list") << "Note: 1. a 2. b" << QStringList{"Note: 1. a 2. b"};
        QTest::newRow("a single number") << "1. Only step" << QStringList{"1. Only step"};
    }

    void splitEnumerated()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(TextNormalizer::splitEnumerated(text), expected);
    }
};

QTEST_GUILESS_MAIN(tst_TextNormalizer)
#include "tst_TextNormalizer.moc"
