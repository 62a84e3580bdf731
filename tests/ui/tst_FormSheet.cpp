// The form sheet's card and platform sheet: what closes them, the order of the
// owner's dismiss handler and its state, the card's fixed size and backdrop, a sheet
// that leaves the view behind usable, the drag indicator, and content drawn inside
// the rounded corners.
#include "QmlScene.h"

#include "Sheets/RoundedClip.h"

#include <QPolygonF>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>

namespace {

// An owner holding the flag or the item, recording the order of the dismiss
// handler and the state change, with a button inside the card that closes it.
const QByteArray owner = R"(
import QtQuick
import QtQuick.Controls
import HearthwiseUI
Item {
    id: owner
    width: 900; height: 800
    property bool shown: false
    property var item: null
    property bool usesItem: false
    property int sizeClass: FormSheetPresentation.None
    property var events: []
    property int presentingTaps: 0
    property bool backgroundInteraction: false
    property bool showsDragIndicator: false
    FormSheet {
        backgroundInteraction: owner.backgroundInteraction
        showsDragIndicator: owner.showsDragIndicator
        objectName: "sheet"
        anchors.fill: parent
        usesItem: owner.usesItem
        horizontalSizeClass: owner.sizeClass
        isPresented: owner.shown
        onIsPresentedEdited: (value) => { owner.events = owner.events.concat(["presented " + value]); owner.shown = value }
        item: owner.item
        onItemEdited: (value) => { owner.events = owner.events.concat(["item " + value]); owner.item = value }
        onDismiss: owner.events = owner.events.concat(["dismiss while " + (owner.usesItem ? owner.item : owner.shown)])
        sheet: Component {
            Item {
                objectName: "content"
                property var presentedItem
                implicitWidth: 2000
                implicitHeight: 2000
                Button {
                    objectName: "close"
                    text: "Done"
                    onClicked: FormSheetPresentationMode.dismiss()
                }
                Text { objectName: "shownItem"; y: 60; text: String(parent.presentedItem) }
            }
        }
        MouseArea {
            objectName: "presenting"
            anchors.fill: parent
            onClicked: owner.presentingTaps += 1
        }
    }
    Item {
        objectName: "outside"
        property bool presented: FormSheetPresentationMode.isPresented
        function close() { FormSheetPresentationMode.dismiss() }
    }
}
)";

// A sheet whose content is one solid red rectangle, over a blue view.
const QByteArray solidSheet = R"(
import QtQuick
import HearthwiseUI
Rectangle {
    width: 900; height: 800
    color: "blue"
    property int sizeClass: FormSheetPresentation.None
    property bool shown: false
    FormSheet {
        anchors.fill: parent
        horizontalSizeClass: parent.sizeClass
        isPresented: parent.shown
        sheet: Component { Rectangle { objectName: "content"; color: "red" } }
    }
}
)";

QStringList events(const QmlScene &scene)
{
    return scene.root()->property("events").toStringList();
}

} // namespace

class tst_FormSheet : public QObject
{
    Q_OBJECT

private slots:
    void dismissFromTheCard_data();
    void dismissFromTheCard();
    void ownerClearsWithoutDismiss();
    void itemFormIgnoresTrue();
    void outsideACardDoesNothing();
    void cardHoldsInputAndSize();
    void compactUsesThePlatformSheet();
    void backgroundStaysUsable_data();
    void backgroundStaysUsable();
    void dragIndicatorMovesTheCard_data();
    void dragIndicatorMovesTheCard();
    void thePlatformSheetIsDraggedClosedByItsIndicator();
    void contentKeepsTheRoundCorners_data();
    void contentKeepsTheRoundCorners();
};

void tst_FormSheet::dismissFromTheCard_data()
{
    QTest::addColumn<bool>("usesItem");
    QTest::addColumn<int>("sizeClass");
    QTest::addColumn<QStringList>("expected");

    // The handler runs once, before the owner's state changes.
    QTest::newRow("flag, no size class") << false << 0 << QStringList{"dismiss while true", "presented false"};
    QTest::newRow("flag, regular") << false << 2 << QStringList{"dismiss while true", "presented false"};
    QTest::newRow("item") << true << 0 << QStringList{"dismiss while soup", "item undefined"};
}

void tst_FormSheet::dismissFromTheCard()
{
    QFETCH(bool, usesItem);
    QFETCH(int, sizeClass);
    QFETCH(QStringList, expected);
    QmlScene scene;
    QVERIFY2(scene.load(owner), qPrintable(scene.errors()));
    scene.root()->setProperty("usesItem", usesItem);
    scene.root()->setProperty("sizeClass", sizeClass);
    if (usesItem)
        scene.root()->setProperty("item", QStringLiteral("soup"));
    else
        scene.root()->setProperty("shown", true);

    QQuickItem *close = nullptr;
    QTRY_VERIFY((close = scene.item(QStringLiteral("close"))) != nullptr);
    if (usesItem)
        QCOMPARE(scene.item(QStringLiteral("shownItem"))->property("text").toString(), QStringLiteral("soup"));
    // The card slides in; click once it has settled.
    QTRY_COMPARE(scene.item(QStringLiteral("formSheetCard"))->y(), (800.0 - 620) / 2);
    scene.click(close);
    QCOMPARE(events(scene), expected);
    QTRY_VERIFY(scene.item(QStringLiteral("formSheetCard")) == nullptr);
}

void tst_FormSheet::ownerClearsWithoutDismiss()
{
    QmlScene scene;
    QVERIFY2(scene.load(owner), qPrintable(scene.errors()));
    scene.root()->setProperty("shown", true);
    QTRY_VERIFY(scene.item(QStringLiteral("formSheetCard")) != nullptr);
    scene.root()->setProperty("shown", false);
    QTRY_VERIFY(scene.item(QStringLiteral("formSheetCard")) == nullptr);
    QVERIFY(events(scene).isEmpty());

    // Shown again while it slides out, the card comes back and stays.
    scene.root()->setProperty("shown", true);
    QTRY_VERIFY(scene.item(QStringLiteral("formSheetCard")) != nullptr);
    scene.root()->setProperty("shown", false);
    scene.root()->setProperty("shown", true);
    QTRY_COMPARE(scene.item(QStringLiteral("formSheetCard"))->y(), (800.0 - 620) / 2);
    QCOMPARE(scene.item(QStringLiteral("formSheetCardLayer"))->property("leaving").toBool(), false);
}

void tst_FormSheet::itemFormIgnoresTrue()
{
    QmlScene scene;
    QVERIFY2(scene.load(owner), qPrintable(scene.errors()));
    scene.root()->setProperty("usesItem", true);
    scene.root()->setProperty("item", QStringLiteral("soup"));
    QObject *presentation = scene.root()->findChild<QObject *>(QStringLiteral("sheet"))->findChild<QObject *>();
    QVERIFY(presentation);
    QVERIFY(QMetaObject::invokeMethod(presentation, "writeCard", Q_ARG(bool, true)));
    QVERIFY(events(scene).isEmpty());
    // Another item rebuilds the content with it; the card stays.
    scene.root()->setProperty("item", QStringLiteral("leek"));
    QTRY_COMPARE(scene.item(QStringLiteral("shownItem"))->property("text").toString(), QStringLiteral("leek"));
}

void tst_FormSheet::outsideACardDoesNothing()
{
    QmlScene scene;
    QVERIFY2(scene.load(owner), qPrintable(scene.errors()));
    scene.root()->setProperty("shown", true);
    QQuickItem *outside = scene.item(QStringLiteral("outside"));
    QVERIFY(outside);
    QCOMPARE(outside->property("presented").toBool(), false);
    QVERIFY(QMetaObject::invokeMethod(outside, "close"));
    QVERIFY(events(scene).isEmpty());
    QCOMPARE(scene.root()->property("shown").toBool(), true);
}

void tst_FormSheet::cardHoldsInputAndSize()
{
    QmlScene scene;
    QVERIFY2(scene.load(owner), qPrintable(scene.errors()));
    scene.root()->setProperty("shown", true);
    QQuickItem *card = nullptr;
    QTRY_VERIFY((card = scene.item(QStringLiteral("formSheetCard"))) != nullptr);
    // Whatever the content asks for and whatever the window, the card keeps its size.
    QCOMPARE(card->size(), QSizeF(540, 620));
    scene.window()->resize(600, 500);
    scene.root()->setProperty("width", 600);
    scene.root()->setProperty("height", 500);
    QCOMPARE(card->size(), QSizeF(540, 620));

    // The backdrop fades in to 8 per cent and stays there.
    QQuickItem *backdrop = scene.item(QStringLiteral("formSheetBackdrop"));
    QVERIFY(backdrop);
    QTRY_COMPARE(backdrop->opacity(), 0.08);

    // A tap beside the card closes nothing and does not reach the view below.
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(scene.root()->property("presentingTaps").toInt(), 0);
    QVERIFY(scene.item(QStringLiteral("formSheetCard")) != nullptr);
    QVERIFY(!scene.item(QStringLiteral("formSheetPresenting"))->isEnabled());
    QVERIFY(events(scene).isEmpty());

    scene.root()->setProperty("shown", false);
    QTRY_VERIFY(scene.item(QStringLiteral("formSheetPresenting"))->isEnabled());
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(scene.root()->property("presentingTaps").toInt(), 1);
}

void tst_FormSheet::compactUsesThePlatformSheet()
{
    QmlScene scene;
    QVERIFY2(scene.load(owner), qPrintable(scene.errors()));
    scene.root()->setProperty("sizeClass", 1); // compact
    scene.root()->setProperty("shown", true);
    QObject *platformSheet = scene.root()->findChild<QObject *>(QStringLiteral("formSheetPlatformSheet"));
    QVERIFY(platformSheet);
    QTRY_VERIFY(platformSheet->property("opened").toBool());
    QVERIFY(scene.item(QStringLiteral("formSheetCard")) == nullptr);

    // Content in the platform sheet sees no card: its dismiss does nothing.
    QQuickItem *close = nullptr;
    QTRY_VERIFY((close = scene.item(QStringLiteral("close"))) != nullptr);
    QVERIFY(QMetaObject::invokeMethod(close, "clicked"));
    QVERIFY(events(scene).isEmpty());

    // Closing the platform sheet by its own means runs the handler, then clears the flag.
    QVERIFY(QMetaObject::invokeMethod(platformSheet, "close"));
    QTRY_COMPARE(events(scene), (QStringList{"dismiss while true", "presented false"}));
}

void tst_FormSheet::backgroundStaysUsable_data()
{
    QTest::addColumn<int>("sizeClass");
    // A point beside the sheet, and one on the sheet where its content has no control.
    QTest::addColumn<QPoint>("beside");
    QTest::addColumn<QPoint>("onSheet");
    QTest::newRow("card") << 2 << QPoint(5, 400) << QPoint(600, 650);
    // The platform sheet covers all but the top 6 per cent.
    QTest::newRow("platform sheet") << 1 << QPoint(450, 20) << QPoint(450, 600);
}

void tst_FormSheet::backgroundStaysUsable()
{
    QFETCH(int, sizeClass);
    QFETCH(QPoint, beside);
    QFETCH(QPoint, onSheet);
    QmlScene scene;
    QVERIFY2(scene.load(owner), qPrintable(scene.errors()));
    scene.root()->setProperty("backgroundInteraction", true);
    scene.root()->setProperty("sizeClass", sizeClass);
    scene.root()->setProperty("shown", true);
    QTRY_VERIFY(scene.item(QStringLiteral("close")) != nullptr);
    if (sizeClass == 2) {
        QTRY_COMPARE(scene.item(QStringLiteral("formSheetCard"))->y(), (800.0 - 620) / 2);
        QCOMPARE(scene.item(QStringLiteral("formSheetBackdrop"))->opacity(), 0.0);
    } else {
        QObject *platformSheet = scene.root()->findChild<QObject *>(QStringLiteral("formSheetPlatformSheet"));
        QTRY_VERIFY(platformSheet->property("opened").toBool());
        QCOMPARE(platformSheet->property("modal").toBool(), false);
    }
    QVERIFY(scene.item(QStringLiteral("formSheetPresenting"))->isEnabled());

    // A tap beside the sheet reaches the view behind and closes nothing.
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, beside);
    QTRY_COMPARE(scene.root()->property("presentingTaps").toInt(), 1);
    // A tap on the sheet itself stays on the sheet.
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, onSheet);
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, beside);
    QTRY_COMPARE(scene.root()->property("presentingTaps").toInt(), 2);
    QVERIFY(events(scene).isEmpty());
    QCOMPARE(scene.root()->property("shown").toBool(), true);
    QVERIFY(scene.item(QStringLiteral("close")) != nullptr);
}

void tst_FormSheet::dragIndicatorMovesTheCard_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<QStringList>("expected");
    // Past a third of the card's height it closes as a dismissal; a short drag settles back.
    QTest::newRow("far") << 300 << QStringList{"dismiss while true", "presented false"};
    QTest::newRow("short") << 80 << QStringList{};
}

void tst_FormSheet::dragIndicatorMovesTheCard()
{
    QFETCH(int, distance);
    QFETCH(QStringList, expected);
    QmlScene scene;
    QVERIFY2(scene.load(owner), qPrintable(scene.errors()));
    scene.root()->setProperty("sizeClass", 2);
    scene.root()->setProperty("shown", true);
    QQuickItem *card = nullptr;
    QTRY_VERIFY((card = scene.item(QStringLiteral("formSheetCard"))) != nullptr);
    QTRY_COMPARE(card->y(), (800.0 - 620) / 2);
    // Off unless asked for.
    QVERIFY(!scene.item(QStringLiteral("formSheetDragIndicator"))->isVisible());
    scene.root()->setProperty("showsDragIndicator", true);
    QQuickItem *indicator = scene.item(QStringLiteral("formSheetDragIndicator"));
    QVERIFY(indicator->isVisible());

    const QPoint start = indicator->mapToScene(QPointF(indicator->width() / 2, indicator->height() / 2)).toPoint();
    QTest::mousePress(scene.window(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(scene.window(), start + QPoint(0, distance * step / 10));
    // The card follows the drag.
    QTRY_VERIFY(card->y() > (800.0 - 620) / 2 + distance / 2);
    QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, start + QPoint(0, distance));
    QCOMPARE(events(scene), expected);
    if (expected.isEmpty())
        QTRY_COMPARE(card->y(), (800.0 - 620) / 2);
    else
        QTRY_VERIFY(scene.item(QStringLiteral("formSheetCard")) == nullptr);
}

void tst_FormSheet::thePlatformSheetIsDraggedClosedByItsIndicator()
{
    QmlScene scene;
    QVERIFY2(scene.load(owner), qPrintable(scene.errors()));
    scene.root()->setProperty("sizeClass", 1);
    scene.root()->setProperty("showsDragIndicator", true);
    scene.root()->setProperty("shown", true);
    QObject *platformSheet = scene.root()->findChild<QObject *>(QStringLiteral("formSheetPlatformSheet"));
    QTRY_VERIFY(platformSheet->property("opened").toBool());
    QQuickItem *indicator = scene.item(QStringLiteral("formSheetDragIndicator"));
    QVERIFY(indicator && indicator->isVisible());

    const QPoint start = indicator->mapToScene(QPointF(indicator->width() / 2, indicator->height() / 2)).toPoint();
    QTest::mousePress(scene.window(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(scene.window(), start + QPoint(0, 30 * step));
    QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, start + QPoint(0, 600));
    QTRY_COMPARE(events(scene), (QStringList{"dismiss while true", "presented false"}));
}

void tst_FormSheet::contentKeepsTheRoundCorners_data()
{
    QTest::addColumn<int>("sizeClass");
    QTest::addColumn<int>("corners");
    // The card: every corner round.
    QTest::newRow("card") << 2 << 15;
    // The platform sheet rises from the bottom edge: only its top corners are round.
    QTest::newRow("platform sheet") << 1 << 3;
}

void tst_FormSheet::contentKeepsTheRoundCorners()
{
    QFETCH(int, sizeClass);
    QFETCH(int, corners);
    QmlScene scene;
    QVERIFY2(scene.load(solidSheet), qPrintable(scene.errors()));
    scene.root()->setProperty("sizeClass", sizeClass);
    scene.root()->setProperty("shown", true);
    QQuickItem *rounded = nullptr;
    QTRY_VERIFY((rounded = scene.item(QStringLiteral("formSheetRoundedContent"))) != nullptr);
    QCOMPARE(rounded->property("corners").toInt(), corners);
    const qreal radius = rounded->property("radius").toReal();
    QCOMPARE(radius, 10.0);

    // The picture covers the outline's inside up to its straight edges, and none of
    // a round corner's square.
    const QSizeF size(540, 620);
    QPolygonF covered;
    const QList<QPointF> points = RoundedClip::triangles(size, radius, corners);
    QCOMPARE(points.size() % 3, 0);
    const auto inside = [&](const QPointF &point) {
        for (qsizetype i = 0; i < points.size(); i += 3)
            if (QPolygonF({points[i], points[i + 1], points[i + 2]}).containsPoint(point, Qt::OddEvenFill))
                return true;
        return false;
    };
    QVERIFY(inside(QPointF(270, 310)));
    QVERIFY(inside(QPointF(270, 0.5)));
    QVERIFY(inside(QPointF(0.5, 310)));
    const QList<QPointF> cornerPoints{{0.5, 0.5}, {539.5, 0.5}, {0.5, 619.5}, {539.5, 619.5}};
    const QList<int> bits{1, 2, 4, 8};
    for (qsizetype i = 0; i < bits.size(); ++i)
        QCOMPARE(inside(cornerPoints[i]), !(corners & bits[i]));

    // On the software renderer, which draws no rounded picture, the content itself
    // shows, whole: a sheet never goes blank.
    const auto red = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; };
    const bool software = scene.window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    QCOMPARE(rounded->property("drawsRounded").toBool(), !software);
    const auto centre = [&] {
        QQuickItem *content = scene.item(QStringLiteral("content"));
        return content ? content->mapToScene(QPointF(content->width() / 2, content->height() / 2)).toPoint()
                       : QPoint(0, 0);
    };
    const auto redAtCentre = [&] {
        const QImage image = scene.window()->grabWindow();
        return image.valid(centre()) && red(image.pixel(centre()));
    };
    QTRY_VERIFY_WITH_TIMEOUT(redAtCentre(), 20000);
}

QTEST_MAIN(tst_FormSheet)
#include "tst_FormSheet.moc"
