// The emoji test over single emoji, sequences and plain text, the shipped emoji
// list, and the picker and text field driven through QML.
#include "QmlScene.h"

#include "Emoji/EmojiCatalog.h"
#include "Emoji/EmojiText.h"

#include <QQuickItem>
#include <QTest>

namespace {

// Lets the rows name code points instead of surrogates. Points above 0xFFFF become two QChars, so
// scalars({0x1F600}) has a size() of 2.
QString scalars(std::initializer_list<char32_t> points)
{
    // The length is passed explicitly because an initializer list has no terminating zero.
    return QString::fromUcs4(std::data(points), qsizetype(points.size()));
}

} // namespace

class tst_Emoji : public QObject
{
    Q_OBJECT

private slots:
    void containsEmoji_data();
    void containsEmoji();
    void singleEmoji_data();
    void singleEmoji();
    void shippedListIsPickable();
    void parseSkipsWhatIsNotTheListsShape();
    void pickerPicksOneEmoji();
    void textFieldPassesEverything();
};

void tst_Emoji::containsEmoji_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("contains");

    QTest::newRow("face") << scalars({0x1F600}) << true;
    // Two regional indicators, which together make one flag.
    QTest::newRow("flag") << scalars({0x1F1EB, 0x1F1F7}) << true;
    // Three people joined by the zero-width joiner 0x200D.
    QTest::newRow("family joined") << scalars({0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467}) << true;
    QTest::newRow("skin tone") << scalars({0x1F44D, 0x1F3FD}) << true;
    // Unicode gives digits and "#" the Emoji property, so a test of that property alone would
    // wrongly accept them.
    QTest::newRow("digit one") << "1" << false;
    QTest::newRow("number sign") << "#" << false;
    // The same digit counts once the selector 0xFE0F and the keycap mark 0x20E3 follow it.
    QTest::newRow("keycap one") << scalars({0x31, 0xFE0F, 0x20E3}) << true;
    QTest::newRow("copyright") << scalars({0xA9}) << false;
    QTest::newRow("copyright with selector") << scalars({0xA9, 0xFE0F}) << true;
    QTest::newRow("watch") << scalars({0x231A}) << false;
    QTest::newRow("watch with selector") << scalars({0x231A, 0xFE0F}) << true;
    QTest::newRow("fast-forward, just above the bound") << scalars({0x23E9}) << true;
    QTest::newRow("letter") << "e" << false;
    // Two scalars in one character, so having more than one scalar must not be enough to count as
    // emoji.
    QTest::newRow("letter with combining accent") << scalars({0x65, 0x301}) << false;
    QTest::newRow("empty") << "" << false;
    // One emoji anywhere in the text is sufficient.
    QTest::newRow("text then emoji") << QString("soup ") + scalars({0x1F372}) << true;
    QTest::newRow("plain sentence") << "Tomato soup, 20 min" << false;
}

void tst_Emoji::containsEmoji()
{
    QFETCH(QString, text);
    QFETCH(bool, contains);
    QCOMPARE(EmojiText::containsEmoji(text), contains);
}

void tst_Emoji::singleEmoji_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("single");

    // Characters here are what a reader sees as one: this family is 5 scalars and 8 QChars but
    // counts as 1.
    QTest::newRow("family is one character") << scalars({0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467}) << 1 << true;
    QTest::newRow("keycap is one character") << scalars({0x31, 0xFE0F, 0x20E3}) << 1 << true;
    QTest::newRow("two faces") << scalars({0x1F600, 0x1F600}) << 2 << false;
    QTest::newRow("letter and emoji") << QString("a") + scalars({0x1F600}) << 2 << false;
    // Four regional indicators in a row have to be split into pairs, giving 2 and not 1 or 4.
    QTest::newRow("two flags") << scalars({0x1F1EB, 0x1F1F7, 0x1F1E9, 0x1F1EA}) << 2 << false;
}

void tst_Emoji::singleEmoji()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(bool, single);
    // Checked first, so that a failure tells wrong splitting apart from a wrong emoji rule.
    QCOMPARE(EmojiText::characterCount(text), characters);
    QCOMPARE(EmojiText::isSingleEmoji(text), single);
}

void tst_Emoji::shippedListIsPickable()
{
    // Every emoji the grid offers must be accepted by the picker's own rule,
    // or tapping it would pick nothing.
    const QList<EmojiCatalog::Group> &groups = EmojiCatalog::groups();
    QStringList names;
    for (const EmojiCatalog::Group &group : groups) {
        names << group.name;
        // The group's name is the failure message, as the loop gives no other hint of where it
        // stopped.
        QVERIFY2(!group.emoji.isEmpty(), qPrintable(group.name));
        for (const QString &emoji : group.emoji) {
            QVERIFY2(EmojiText::isSingleEmoji(emoji), qPrintable(group.name + ": " + emoji));
            // In UTF-16, 0x1F3FB begins with the surrogate 0xD83C, so the conversion to UCS-4 is
            // only made for strings that contain it.
            QVERIFY2(!emoji.contains(QChar(0xD83C)) || !QStringView(emoji).toUcs4().contains(0x1F3FB),
                     "skin-tone variants are not listed");
        }
    }
    // Order and spelling both count, so a change to the groups in the shipped list has to be
    // repeated here.
    QCOMPARE(names, (QStringList{"Smileys & Emotion", "People & Body", "Animals & Nature", "Food & Drink",
                                 "Travel & Places", "Activities", "Objects", "Symbols", "Flags"}));
}

// The emoji and the subgroup that come before the first group line have nothing to belong to and
// are dropped, as are the comment and the blank line; only Food remains.
void tst_Emoji::parseSkipsWhatIsNotTheListsShape()
{
    const QList<EmojiCatalog::Group> groups = EmojiCatalog::parse(QString::fromUtf8(
        "# comment\n😀 before any group\nsubgroup\tstray\ngroup\tFood\nsubgroup\tfruit\n🍇 🍈\n\nsubgroup\tveg\n🥕\n"));
    // Also guards the at(0) calls below, which need a non-empty list.
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.at(0).name, QStringLiteral("Food"));
    QCOMPARE(groups.at(0).subgroups, (QStringList{"fruit", "veg"}));
    // A group's emoji form one flat list in file order across its subgroups, and a line is split
    // at its spaces.
    QCOMPARE(groups.at(0).emoji, (QStringList{QString::fromUtf8("🍇"), QString::fromUtf8("🍈"), QString::fromUtf8("🥕")}));
}

void tst_Emoji::pickerPicksOneEmoji()
{
    QmlScene scene;
    QVERIFY2(scene.load(R"(
import QtQuick
import HearthwiseUI
Item {
    width: 400; height: 400
    property bool raise: false
    property var picks: []
    property string textAtPick: "unset"
    EmojiPicker {
        id: picker
        showKeyboard: parent.raise
        onShowKeyboardEdited: (value) => parent.raise = value
        onPick: (emoji) => {
            parent.picks = parent.picks.concat([emoji])
            parent.textAtPick = field.text
        }
    }
    property Item field: picker.children[0]
}
)"), qPrintable(scene.errors()));
    auto *field = scene.item(QStringLiteral("emojiPickerField"));
    QVERIFY(field);
    // Fetched as a plain QObject, since only its properties are read.
    QObject *grid = scene.root()->findChild<QObject *>(QStringLiteral("emojiPickerGrid"));
    QVERIFY(grid);

    // The flag only triggers: it is lowered at once and the grid opens.
    scene.root()->setProperty("raise", true);
    // Read without waiting: the picker must hand back false during the setProperty call itself.
    QCOMPARE(scene.root()->property("raise").toBool(), false);
    // Either will do, because a popup reports opened only once its enter transition has finished.
    QVERIFY(grid->property("opened").toBool() || grid->property("visible").toBool());
    // Focus must have arrived here, or the later check that it is given up would prove nothing.
    QTRY_VERIFY(field->hasActiveFocus());

    // A letter stays; an emoji after it makes two characters and picks nothing.
    QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, "a"));
    QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 1), Q_ARG(QString, QString::fromUtf8("🍲")));
    // Gives a deferred pick the chance to happen; otherwise the empty list below could pass merely
    // by being read too early.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(field->property("text").toString(), QString::fromUtf8("a🍲"));
    QVERIFY(scene.root()->property("picks").toList().isEmpty());

    // Deleting the letter leaves the emoji alone, which is picked whole.
    QMetaObject::invokeMethod(field, "remove", Q_ARG(int, 0), Q_ARG(int, 1));
    // Removing positions 0 to 1 takes out the "a", so the text becomes a single emoji and triggers
    // the pick.
    QTRY_COMPARE(scene.root()->property("picks").toList().size(), 1);
    QCOMPARE(scene.root()->property("picks").toList().at(0).toString(), QString::fromUtf8("🍲"));
    // The pick comes before the field is emptied.
    QCOMPARE(scene.root()->property("textAtPick").toString(), QString::fromUtf8("🍲"));
    // Empty now, though textAtPick held the emoji, which fixes the order as pick first and clear
    // second.
    QCOMPARE(field->property("text").toString(), QString());
    QVERIFY(!field->hasActiveFocus());

    // A multi-scalar emoji is passed whole; the watch without a selector is not picked.
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    // The field was emptied by the last pick, so inserting at 0 makes the family its entire text.
    QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, family));
    QTRY_COMPARE(scene.root()->property("picks").toList().size(), 2);
    QCOMPARE(scene.root()->property("picks").toList().at(1).toString(), family);
    QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, QString(QChar(0x231A))));
    // Events are run before checking that the count is still 2, so that a late pick would be
    // caught.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(scene.root()->property("picks").toList().size(), 2);
    // Text that is not picked stays in the field; only a pick empties it.
    QCOMPARE(field->property("text").toString(), QString(QChar(0x231A)));
}

void tst_Emoji::textFieldPassesEverything()
{
    QmlScene scene;
    QVERIFY2(scene.load(R"(
import QtQuick
import HearthwiseUI
Item {
    width: 400; height: 60
    property string text: ""
    EmojiTextField {
        width: parent.width
        text: parent.text
        onTextEdited: (text) => parent.text = text
    }
}
)"), qPrintable(scene.errors()));
    auto *field = scene.item(QStringLiteral("emojiTextField"));
    QVERIFY(field);
    field->forceActiveFocus();
    // Letters, spaces and two adjacent emoji, a text the picker would never pass on.
    const QString typed = QString::fromUtf8("soup 🍲🍲 and more text");
    QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, typed));
    // The text goes from the field through onTextEdited to the owner, and comes back by the
    // binding on text; it must survive that round unchanged.
    QTRY_COMPARE(scene.root()->property("text").toString(), typed);

    // The owner's text replaces the field's.
    scene.root()->setProperty("text", QString::fromUtf8("🥕"));
    // Also shows that the binding from the owner still holds after the field was edited.
    QCOMPARE(field->property("text").toString(), QString::fromUtf8("🥕"));
}

QTEST_MAIN(tst_Emoji)
#include "tst_Emoji.moc"
