// The tagger's add, comma and remove rules, the chips' flow into lines, and the
// QML tagger typed into and tapped.
#include "QmlScene.h"

#include "Tagger/TagFlowLayout.h"
#include "Tagger/TaggerController.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// Types `text` into the focused item of `window`, one key event per character.
void type(QWindow *window, const QString &text)
{
    // toLatin1 gives 0 for a character outside Latin-1, so the text handed in has to be plain
    // Latin letters and signs such as the comma. The events go to whatever holds focus, which the
    // caller must set first.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The chips are made by a Repeater: they are the layout's child items.
QQuickItem *chipNamed(QQuickItem *list, const QString &name)
{
    // Direct children are compared by object name and the first match wins. The search does not go
    // deeper, so a chip wrapped in another item would not be found.
    for (QQuickItem *child : list->childItems()) {
        if (child->objectName() == name)
            return child;
    }
    // A missing chip gives null, which the caller checks with QVERIFY before tapping it.
    return nullptr;
}

} // namespace

// A function named with _data fills the table for the test of the same name, which then runs once
// per row with a fresh controller. The moc include at the end of the file is needed because this
// Q_OBJECT class is declared in a .cpp file.
class tst_Tagger : public QObject
{
    Q_OBJECT

private slots:
    void entry_data();
    void entry();
    void canAdd_data();
    void canAdd();
    void removeTakesEveryEqualEntry();
    void flow_data();
    void flow();
    void taggerTypedAndTapped();
};

// An empty "edited" list means that no edit signal is expected, so this table cannot describe an
// edit that reports an empty list.
void tst_Tagger::entry_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("submit");
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QString>("entryAfter");

    QTest::newRow("lower-cased and entry cleared") << QStringList{} << "Soup" << true << QStringList{"soup"} << "";
    QTest::newRow("duplicate refused, entry kept") << QStringList{"soup"} << "soup" << true << QStringList{} << "soup";
    QTest::newRow("duplicate after lower-casing refused") << QStringList{"soup"} << "Soup" << true << QStringList{} << "Soup";
    // The comma triggers the add without a submit, and it is dropped rather than used as a
    // separator: "a,b" becomes the single tag "ab".
    QTest::newRow("pasted a,b adds ab") << QStringList{} << "a,b" << false << QStringList{"ab"} << "";
    QTest::newRow("comma alone adds nothing") << QStringList{} << "," << false << QStringList{} << "";
    QTest::newRow("trailing comma ends the tag") << QStringList{"x"} << "Fish," << false << QStringList{"x", "fish"} << "";
    // The comma is taken out before the duplicate check, so the refused entry is left as "fish"
    // and not as "fish,".
    QTest::newRow("comma on a duplicate keeps the rest") << QStringList{"fish"} << "fish," << false << QStringList{} << "fish";
    // Text is not trimmed: a lone space counts as content, unlike the empty entry in the next row.
    QTest::newRow("a space is a tag") << QStringList{} << " " << true << QStringList{" "} << "";
    QTest::newRow("empty submit does nothing") << QStringList{"a"} << "" << true << QStringList{} << "";
    QTest::newRow("no comma, no submit") << QStringList{} << "Leek" << false << QStringList{} << "Leek";
    QTest::newRow("locale-free lower-casing") << QStringList{} << QString::fromUtf8("ÎLE") << true
                                             << QStringList{QString::fromUtf8("île")} << "";
}

void tst_Tagger::entry()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, typed);
    QFETCH(bool, submit);
    QFETCH(QStringList, edited);
    QFETCH(QString, entryAfter);

    TaggerController tagger;
    // The tags are set before the spy exists, so the spy counts what the typing and the submit
    // cause and nothing earlier.
    tagger.setTags(tags);
    QSignalSpy spy(&tagger, &TaggerController::tagsEdited);
    // The comma rule runs inside editNewTag, so a row with "submit" false can still add a tag
    // here.
    tagger.editNewTag(typed);
    if (submit)
        tagger.addTag();
    // The emptiness test comes first because last() needs at least one recorded signal. at(0) is
    // the signal's first argument, the whole new list of tags.
    QCOMPARE(spy.isEmpty() ? QStringList{} : spy.last().at(0).toStringList(), edited);
    // One accepted entry gives exactly one signal, so a second report of the same list would fail
    // here.
    QCOMPARE(spy.size(), edited.isEmpty() ? 0 : 1);
    QCOMPARE(tagger.newTag(), entryAfter);
}

void tst_Tagger::canAdd_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");

    // The button compares the text as typed, without lower-casing.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("exact duplicate") << "soup" << false;
    // The button is enabled for "Soup" beside "soup", although addTag refuses that pair after
    // lower-casing, as a row of entry_data shows.
    QTest::newRow("differs in case") << "Soup" << true;
    QTest::newRow("new") << "leek" << true;
}

void tst_Tagger::canAdd()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    TaggerController tagger;
    tagger.setTags({"soup"});
    // setNewTag puts the text in place without the typing path that the entry test takes through
    // editNewTag.
    tagger.setNewTag(typed);
    QCOMPARE(tagger.canAdd(), enabled);
}

// Removal compares the stored text exactly, case included. Of "Soup", "leek", "Soup", "soup", both
// "Soup" entries go in one edit, and "leek" and "soup" stay in their order.
void tst_Tagger::removeTakesEveryEqualEntry()
{
    TaggerController tagger;
    tagger.setTags({"Soup", "leek", "Soup", "soup"});
    QSignalSpy spy(&tagger, &TaggerController::tagsEdited);
    tagger.removeTag("Soup");
    QCOMPARE(spy.size(), 1);
    // The extra brackets around the expected list stop the preprocessor from splitting it into
    // macro arguments at its comma.
    QCOMPARE(spy.at(0).at(0).toStringList(), (QStringList{"leek", "soup"}));
    // A tag that is not in the list changes nothing, so the signal count stays at 1.
    tagger.removeTag("absent");
    QCOMPARE(spy.size(), 1);
}

void tst_Tagger::flow_data()
{
    QTest::addColumn<QList<qreal>>("widths");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QList<QPointF>>("positions");
    QTest::addColumn<qreal>("height");

    // This line height must equal the chip height that flow() builds, which is 30 there too.
    const qreal h = 30;
    // There is no gap between chips, and a sum equal to the width still fits: 100 + 100 + 100 =
    // 300. At 299 the third chip moves to x 0, y 30.
    QTest::newRow("three fit exactly") << QList<qreal>{100, 100, 100} << 300.0
                                       << QList<QPointF>{{0, 0}, {100, 0}, {200, 0}} << h;
    QTest::newRow("one point short wraps the third") << QList<qreal>{100, 100, 100} << 299.0
                                                     << QList<QPointF>{{0, 0}, {100, 0}, {0, h}} << 2 * h;
    // A chip wraps only when something already stands on its line, so the 400 wide chip stays at y
    // 0 instead of leaving an empty line above it. The 50 wide one then starts at y 30.
    QTest::newRow("a wide first chip stays on the first line")
        << QList<qreal>{400, 50} << 300.0 << QList<QPointF>{{0, 0}, {0, h}} << 2 * h;
    // The 400 wide chip does not fit after 100 and moves to y 30. It overfills that line, so the
    // last chip goes to y 60 and the height is 90.
    QTest::newRow("a wide later chip gets its own line")
        << QList<qreal>{100, 400, 50} << 300.0 << QList<QPointF>{{0, 0}, {0, h}, {0, 2 * h}} << 3 * h;
    QTest::newRow("nothing takes no height") << QList<qreal>{} << 300.0 << QList<QPointF>{} << 0.0;
}

void tst_Tagger::flow()
{
    QFETCH(QList<qreal>, widths);
    QFETCH(qreal, width);
    QFETCH(QList<QPointF>, positions);
    QFETCH(qreal, height);
    QList<QSizeF> sizes;
    for (qreal w : widths)
        sizes << QSizeF(w, 30);
    // place() works on plain sizes and a width, so the wrapping is tested without a window or any
    // QML item.
    const TagFlowLayout::Placement placement = TagFlowLayout::place(sizes, width);
    QCOMPARE(placement.positions, positions);
    QCOMPARE(placement.height, height);
}

void tst_Tagger::taggerTypedAndTapped()
{
    QmlScene scene;
    // The root item plays the owner: it holds the tags and writes each edited list back, which the
    // view then shows through its binding.
    QVERIFY2(scene.load(R"(
import QtQuick
import HearthwiseUI
Item {
    width: 400; height: 300
    property var tags: ["Soup", "leek", "soup"]
    TaggerView {
        width: parent.width
        placeholder: "Add"
        tags: parent.tags
        onTagsEdited: (tags) => parent.tags = tags
    }
}
)"), qPrintable(scene.errors()));
    auto *entry = scene.item(QStringLiteral("tagEntry"));
    auto *list = scene.item(QStringLiteral("tagList"));
    QVERIFY(entry && list);

    // An owner's tag shows lower-cased; a tap removes the entry as stored.
    QQuickItem *chip = chipNamed(list, QStringLiteral("tag_Soup"));
    QVERIFY(chip);
    // Do not use the chip pointer after this tap, since the Repeater drops the item along with its
    // tag.
    scene.click(chip);
    // QTRY_COMPARE keeps the event loop running until the list matches or the time runs out.
    QTRY_COMPARE(scene.root()->property("tags").toStringList(), (QStringList{"leek", "soup"}));

    // Key events reach the item with active focus, so without this line the typed text would not
    // arrive in the entry.
    entry->forceActiveFocus();
    type(scene.window(), QStringLiteral("Fish"));
    QTest::keyClick(scene.window(), Qt::Key_Return);
    QCOMPARE(scene.root()->property("tags").toStringList(), (QStringList{"leek", "soup", "fish"}));
    QCOMPARE(entry->property("text").toString(), QString());

    // No Return follows: the comma alone ends the tag and empties the entry.
    type(scene.window(), QStringLiteral("salt,"));
    QCOMPARE(scene.root()->property("tags").toStringList(), (QStringList{"leek", "soup", "fish", "salt"}));
    QCOMPARE(entry->property("text").toString(), QString());

    // The list grows with its lines in a narrow width.
    const qreal oneLine = list->height();
    // Without this check a list of height 0 would pass the comparison below, because 0 >= 3 * 0
    // holds.
    QVERIFY(oneLine > 0);
    // The view's width is bound to the root's, so this narrows the tagger to 60. The four tags
    // then need at least three lines, which appear once the layout has run again.
    scene.root()->setProperty("width", 60);
    QTRY_VERIFY(list->height() >= 3 * oneLine);
}

// The QML scene needs a GUI application, which QTEST_MAIN creates before the tests run.
QTEST_MAIN(tst_Tagger)
#include "tst_Tagger.moc"
