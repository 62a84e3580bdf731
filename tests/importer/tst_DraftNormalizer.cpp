// How a collected draft's yield and steps come out of the normaliser.

#include "Data/Importer/DraftNormalizer.h"
#include "Data/Importer/SchemaRecipeReader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QTest>

namespace {

// Puts a draft's steps into one flat list that QCOMPARE can print in full. A section gets "= " in
// front, so a heading "Dough" comes out as "= Dough" and cannot pass for a step with the same
// text.
QStringList stepTexts(const RecipeDraft &draft)
{
    QStringList texts;
    for (const auto &step : draft.steps)
        texts.append(step.isSection ? QStringLiteral("= ") + step.text : step.text);
    return texts;
}

// Handed to the normaliser as the page's address by each test here. No row holds a link of its
// own, so the address does not show in an expected value.
const QUrl page(QStringLiteral("https://example.org/recipe"));

} // namespace

// Qt Test runs a slot whose name ends in _data first and then calls the slot of the same name once
// for each row, so the two names must stay in step. The yield tests build a draft by hand, while
// steps() gets its draft from SchemaRecipeReader.
class tst_DraftNormalizer : public QObject
{
    Q_OBJECT

private slots:
    void yield_data()
    {
        // The column names and types must match the QFETCH lines in yield(), and each row must
        // stream its values in the order the columns are added.
        QTest::addColumn<QString>("yield");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English serves") << "Serves 4" << "4";
        QTest::newRow("English servings") << "4 servings" << "4";
        // A range keeps both ends and loses the words around it. The next row must give the same
        // "4-6", with the "to" turned into a hyphen.
        QTest::newRow("English range") << "Serves 4-6 people" << "4-6";
        QTest::newRow("English range in words") << "4 to 6 servings" << "4-6";
        QTest::newRow("English number word") << "Serves four" << "4";
        QTest::newRow("English label") << "Servings: 8" << "8";
        QTest::newRow("German") << "4 Portionen" << "4";
        QTest::newRow("German for people") << "für 2 Personen" << "2";
        QTest::newRow("French") << "pour 6 personnes" << "6";
        QTest::newRow("Italian") << "4 porzioni" << "4";
        QTest::newRow("Dutch") << "voor 4 personen" << "4";
        QTest::newRow("Spanish") << "para 4 personas" << "4";
        QTest::newRow("Portuguese") << "rende 6 porções" << "6";
        QTest::newRow("Polish") << "dla 4 osób" << "4";
        QTest::newRow("Swedish") << "4 portioner" << "4";
        QTest::newRow("Russian") << "4 порции" << "4";
        QTest::newRow("bare number") << "4" << "4";
        // A number is left bare only when the word beside it means servings or people. "12
        // cookies" says what is made, so cutting it to "12" would lose the meaning.
        QTest::newRow("pieces stay as written") << "12 cookies" << "12 cookies";
        QTest::newRow("one loaf stays") << "1 loaf" << "1 loaf";
        // The whole text has to read as a yield before it is cut down. Here the part in brackets
        // would be lost, so the text stays as it was.
        QTest::newRow("more words stay") << "4 servings (about 2 cups)" << "4 servings (about 2 cups)";
        QTest::newRow("words without a number stay") << "Serves a crowd" << "Serves a crowd";
        QTest::newRow("two numbers that are no range stay") << "4 servings 2 people" << "4 servings 2 people";
        // The result must be empty and not "4": skipping the minus sign would turn a nonsense
        // value into a believable one.
        QTest::newRow("negative is no yield") << "-4 servings" << "";
    }

    void yield()
    {
        QFETCH(QString, yield);
        QFETCH(QString, expected);
        // A new draft for each row, so nothing carries over. Only the yield is compared, and the
        // draft has no steps from which a yield could be taken.
        RecipeDraft draft;
        draft.name = QStringLiteral("Soup");
        draft.yield = yield;
        QCOMPARE(DraftNormalizer::normalized(draft, page).yield, expected);
    }

    // Steps as a page's JSON-LD gives them (its "recipeInstructions"), read
    // and normalised the way an import does.
    void steps_data()
    {
        // Each value is raw JSON that steps() pastes into an object, so a text needs its own
        // escaped quotes. "\\n" in the source is the JSON escape \n, which becomes a line break
        // only when the JSON is read.
        QTest::addColumn<QByteArray>("instructions");
        QTest::addColumn<QStringList>("expected");
        // A "\r\n" is one break and not two, so three lines give three steps with no empty one
        // between them.
        QTest::newRow("lines of one text") << QByteArray("\"Heat the oven.\\nMix.\\r\\nBake.\"")
                                           << QStringList{"Heat the oven.", "Mix.", "Bake."};
        QTest::newRow("paragraphs of one text")
            << QByteArray("\"<p>Verwarm de oven op 200 graden.</p><p>Verhit de olie.</p>\"")
            << QStringList{"Verwarm de oven op 200 graden.", "Verhit de olie."};
        QTest::newRow("br of one text") << QByteArray("\"Verwarm de oven op 200 graden.<br>Verhit de olie.\"")
                                        << QStringList{"Verwarm de oven op 200 graden.", "Verhit de olie."};
        // The li elements are left open, which HTML allows, so the start of the next item has to
        // end the one before.
        QTest::newRow("list items of one text") << QByteArray("\"<ol><li>Heat.<li>Mix.</ol>\"")
                                                << QStringList{"Heat.", "Mix."};
        // The tags arrive as entities. They must be decoded before the text is split, or the steps
        // would show "<p>" as words.
        QTest::newRow("escaped paragraphs of one text") << QByteArray("\"&lt;p&gt;Heat.&lt;/p&gt;&lt;p&gt;Mix.&lt;/p&gt;\"")
                                                        << QStringList{"Heat.", "Mix."};
        // The numbers run 1, 2, 3 from the first line on, so they are numbering and go, whether a
        // full stop or a bracket follows them.
        QTest::newRow("numbered lines") << QByteArray("\"1. Heat.\\n2. Mix.\\n3) Bake.\"")
                                        << QStringList{"Heat.", "Mix.", "Bake."};
        QTest::newRow("numbered steps") << QByteArray("[\"1. Heat.\", \"2. Mix.\"]") << QStringList{"Heat.", "Mix."};
        // A HowToStep object already marks one step, so its paragraphs are joined with a space. In
        // the rows above, one text holds the whole method, and there each paragraph is a step.
        QTest::newRow("a step's paragraphs stay one step")
            << QByteArray("[{\"@type\": \"HowToStep\", \"text\": \"<p>Heat to 200 graden.</p><p>Then wait.</p>\"}]")
            << QStringList{"Heat to 200 graden. Then wait."};
        // The count begins again after a section. Taken as one run, the numbers would be 1, 2, 1,
        // 2, which does not count up, and they would look like part of the text.
        QTest::newRow("numbers restart under each heading")
            << QByteArray("[{\"@type\": \"HowToSection\", \"name\": \"Dough\", \"itemListElement\": [\"1. Knead.\", \"2. Rest.\"]},\n"
                              "                              {\"@type\": \"HowToSection\", \"name\": \"Sauce\", \"itemListElement\": [\"1. Stir.\", \"2. Season.\"]}]")
            << QStringList{"= Dough", "Knead.", "Rest.", "= Sauce", "Stir.", "Season."};
        // The numbers 2 and 3 follow each other but do not start at 1, so both stay. Removing them
        // would turn "2 eggs go in." into "eggs go in."
        QTest::newRow("numbers that do not count stay") << QByteArray("[\"2 eggs go in.\", \"3. Mix.\"]")
                                                        << QStringList{"2 eggs go in.", "3. Mix."};
        // With a single step there is no second number to show that the "1." is counting.
        QTest::newRow("a lone number stays") << QByteArray("[\"1. Heat.\"]") << QStringList{"1. Heat."};
        QTest::newRow("English label") << QByteArray("[\"Step 1: Heat.\", \"STEP 2 - Mix.\"]") << QStringList{"Heat.", "Mix."};
        // A line that holds only a label leaves nothing once the label is gone, and must not
        // remain as an empty step: four lines give two steps.
        QTest::newRow("label on its own line") << QByteArray("\"Step 1\\nHeat.\\nStep 2\\nMix.\"") << QStringList{"Heat.", "Mix."};
        // One label is enough here, and it need not be number 1: the word "Schritt" shows what the
        // number is, which a bare number cannot do.
        QTest::newRow("German label") << QByteArray("[\"Schritt 3. Rühren.\"]") << QStringList{"Rühren."};
        QTest::newRow("French label") << QByteArray("[\"Étape 2 : Mélanger.\"]") << QStringList{"Mélanger."};
        // The second label is in capitals and has no mark after its number, so neither letter case
        // nor punctuation may be required.
        QTest::newRow("Russian label") << QByteArray("[\"Шаг 1. Нарезать лук.\", \"ШАГ 2 Жарить.\"]")
                                       << QStringList{"Нарезать лук.", "Жарить."};
        // A full stop with a capital right after it, and no space, is taken as a lost paragraph
        // break.
        QTest::newRow("glued paragraphs of one text") << QByteArray("[\"Heat the oven to 200 degrees.Oil the pan.\"]")
                                                      << QStringList{"Heat the oven to 200 degrees.", "Oil the pan."};
        // The heading word goes only from the start of the first step. The next row has "Method:"
        // in the second step, where it is kept as part of the sentence.
        QTest::newRow("heading written into the first step") << QByteArray("\"Bereiden: Verhit de olie.\\nRoer.\"")
                                                             << QStringList{"Verhit de olie.", "Roer."};
        QTest::newRow("a heading word inside a step stays") << QByteArray("[\"Heat.\", \"Method: stir slowly.\"]")
                                                            << QStringList{"Heat.", "Method: stir slowly."};
        // "Step" with no number after it is an ordinary verb and not a label.
        QTest::newRow("a step about steps stays") << QByteArray("[\"Step back and let it rest.\"]")
                                                  << QStringList{"Step back and let it rest."};
        // Only the closing "Serves 4" is cut, and the 3 of "3 months" is left alone. Where the 4
        // goes is checked by yieldEndingTheLastStep().
        QTest::newRow("a yield ending the last step") << QByteArray("[\"Heat.\", \"Freeze for up to 3 months. Serves 4\"]")
                                                      << QStringList{"Heat.", "Freeze for up to 3 months."};
        // "for 4" looks like the start of a yield, but minutes follow, so the sentence must stay.
        QTest::newRow("a time ending the last step stays") << QByteArray("[\"Heat.\", \"Stir. Cook for 4 minutes\"]")
                                                           << QStringList{"Heat.", "Stir. Cook for 4 minutes"};
    }

    void yieldEndingTheLastStep_data()
    {
        QTest::addColumn<QString>("dataYield");
        QTest::addColumn<QString>("expected");
        QTest::newRow("taken when the data has none") << QString() << "4";
        // The yield in the data wins over the 4 in the step, and is still shortened from "6
        // servings" to "6".
        QTest::newRow("the data's own yield kept") << "6 servings" << "6";
    }

    void yieldEndingTheLastStep()
    {
        QFETCH(QString, dataYield);
        QFETCH(QString, expected);
        RecipeDraft draft;
        draft.name = QStringLiteral("Soup");
        draft.yield = dataYield;
        // The only step is also the last one, which is where a closing yield is looked for. The
        // false marks it as a step and not a section.
        draft.steps = {{QStringLiteral("Simmer, then blend. Serves 4"), false, {}}};
        QCOMPARE(DraftNormalizer::normalized(draft, page).yield, expected);
    }

    void steps()
    {
        QFETCH(QByteArray, instructions);
        QFETCH(QStringList, expected);
        const QJsonDocument json = QJsonDocument::fromJson(
            "{\"@type\": \"Recipe\", \"name\": \"Soup\", \"recipeInstructions\": " + instructions + "}");
        // Stops a row whose JSON is malformed here, so that a slip in the test data does not show
        // up as wrong steps.
        QVERIFY(json.isObject());
        const RecipeDraft draft = SchemaRecipeReader::read(json.object());
        QCOMPARE(stepTexts(DraftNormalizer::normalized(draft, page)), expected);
    }
};

// The test runs without a GUI application. The .moc file included below it is needed because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_DraftNormalizer)
#include "tst_DraftNormalizer.moc"
