// The loading button's flag order and states, the main action button's two
// forms, and the close and modal buttons' actions and sizes.
#include "QmlScene.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QTest>

namespace {

// Stands in for the desktop's browser: records the URLs it is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Compared as a whole list, so a URL opened twice fails just as a missing one does, and an
    // empty list shows that nothing was opened.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this method by the name "open" at run time, so it has to stay a slot
    // taking one QUrl; a rename here alone would still compile.
    void open(const QUrl &url) { opened << url; }
};

// An owner that holds the loading flag and counts the action's runs; the
// action records the flag as it saw it and may clear it at once.
const QByteArray loadingOwner = R"(
import QtQuick
import QtQuick.Controls
import HearthwiseUI
Item {
    id: owner
    width: 400; height: 100
    property bool busy: false
    property bool clearsAtOnce: false
    property int runs: 0
    property bool flagDuringAction: false
    LoadingButton {
        objectName: "button"
        isLoading: owner.busy
        onIsLoadingEdited: (value) => owner.busy = value
        action: Action {
            onTriggered: {
                owner.runs += 1
                owner.flagDuringAction = owner.busy
                if (owner.clearsAtOnce)
                    owner.busy = false
            }
        }
        Text { objectName: "label"; text: "Save" }
    }
}
)";

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Every test loads its own QmlScene, so run counts and flags start fresh for each
// row.
class tst_Buttons : public QObject
{
    Q_OBJECT

private slots:
    void loadingButtonTap_data();
    void loadingButtonTap();
    void loadingButtonIgnoresTapsWhileLoading();
    void loadingButtonShapes();
    void mainActionButton_data();
    void mainActionButton();
    void mainActionButtonKeepsItsHeight();
    void closeButtons_data();
    void closeButtons();
    void modalButtonHonoursDisabled();
};

void tst_Buttons::loadingButtonTap_data()
{
    // Column names and types must match the QFETCH lines of the test, which look them up by name
    // at run time.
    QTest::addColumn<bool>("clearsAtOnce");
    QTest::addColumn<bool>("loadingAfterwards");

    // Nothing in the owner lowers busy here, so the flag the tap raised is still true afterwards.
    QTest::newRow("slow action keeps spinning") << false << true;
    // The flag is raised before the action, so clearing it inside the action wins.
    QTest::newRow("action that finishes at once") << true << false;
}

// One tap is traced through the owner: the button asks for busy = true, the action then counts the
// run and copies busy into flagDuringAction, and with clearsAtOnce it sets busy back to false
// before returning.
void tst_Buttons::loadingButtonTap()
{
    QFETCH(bool, clearsAtOnce);
    QFETCH(bool, loadingAfterwards);

    QmlScene scene;
    QVERIFY2(scene.load(loadingOwner), qPrintable(scene.errors()));
    QObject *owner = scene.root();
    // Has to be set before the click, because the action reads it while it runs.
    owner->setProperty("clearsAtOnce", clearsAtOnce);

    scene.click(scene.item(QStringLiteral("button")));

    QCOMPARE(owner->property("runs").toInt(), 1);
    // With the order reversed this would read false, and the row that clears at once would end
    // with busy stuck at true.
    QVERIFY2(owner->property("flagDuringAction").toBool(), "the flag must be up while the action runs");
    QCOMPARE(owner->property("busy").toBool(), loadingAfterwards);
    // isLoading is bound to owner.busy. A button that assigned its own isLoading would replace
    // that binding and keep true after the owner had cleared the flag, so both sides are compared.
    QCOMPARE(scene.item(QStringLiteral("button"))->property("isLoading").toBool(), loadingAfterwards);
}

void tst_Buttons::loadingButtonIgnoresTapsWhileLoading()
{
    QmlScene scene;
    QVERIFY2(scene.load(loadingOwner), qPrintable(scene.errors()));
    QObject *owner = scene.root();

    // The owner raising its flag shows the loading state without running the action.
    owner->setProperty("busy", true);
    // Polled, since the spinner need not exist as soon as the flag changes.
    QTRY_VERIFY(scene.item(QStringLiteral("circleLoadingBar")));
    QCOMPARE(owner->property("runs").toInt(), 0);

    scene.click(scene.item(QStringLiteral("button")));
    QCOMPARE(owner->property("runs").toInt(), 0);
    // The block sits on the inner control, which is disabled while loading; the tap is dropped and
    // runs stays 0.
    QVERIFY(!scene.item(QStringLiteral("loadingButtonControl"))->isEnabled());

    // Only the owner ends loading; afterwards the button works again.
    owner->setProperty("busy", false);
    // Waits for the spinner to go before tapping, so that the click meets the restored button.
    QTRY_VERIFY(!scene.item(QStringLiteral("circleLoadingBar")));
    scene.click(scene.item(QStringLiteral("button")));
    // A total of 1 also shows that the tap made during loading was not kept and replayed.
    QCOMPARE(owner->property("runs").toInt(), 1);
}

void tst_Buttons::loadingButtonShapes()
{
    QmlScene scene;
    QVERIFY2(scene.load(loadingOwner), qPrintable(scene.errors()));
    QQuickItem *button = scene.item(QStringLiteral("button"));
    QQuickItem *shape = scene.item(QStringLiteral("loadingButtonShape"));
    // The expected colours and stroke are read from the button's own style object, so a null here
    // has to stop the test before it is used.
    QObject *style = button->property("style").value<QObject *>();
    QVERIFY(style);

    // The owner sets no size on the button, so 312 by 54 are its own defaults.
    QCOMPARE(button->width(), 312.0);
    QCOMPARE(button->height(), 54.0);
    QCOMPARE(shape->width(), 312.0);
    QCOMPARE(shape->property("radius").toReal(), 10.0);
    QCOMPARE(shape->property("color").value<QColor>(), style->property("backgroundColor").value<QColor>());
    QVERIFY(scene.item(QStringLiteral("label"))->isVisible());

    scene.root()->setProperty("busy", true);
    // While loading: a clear circle as wide as the button is high, holding the spinner.
    QTRY_COMPARE(shape->width(), 54.0);
    // Half of the 54 width, which turns the square shape into a circle.
    QTRY_COMPARE(shape->property("radius").toReal(), 27.0);
    QTRY_COMPARE(shape->property("color").value<QColor>().alpha(), 0);
    QVERIFY(!scene.item(QStringLiteral("label"))->isVisible());
    // Only the inner shape shrinks; the button keeps its 312 so that the layout around it does not
    // move.
    QCOMPARE(button->width(), 312.0);

    QQuickItem *spinner = scene.item(QStringLiteral("circleLoadingBar"));
    QVERIFY(spinner);
    // 46 is the 54 circle less the stroke of 4, checked below, on both sides: 54 - 2 * 4.
    QCOMPARE(spinner->width(), 46.0);
    QCOMPARE(spinner->height(), 46.0);
    QVERIFY(spinner->property("isLoading").toBool());
    QCOMPARE(style->property("strokeWidth").toReal(), 4.0);
    QCOMPARE(style->property("strokeColor").value<QColor>(), QColor(0xD1, 0xD1, 0xD6));
}

void tst_Buttons::mainActionButton_data()
{
    // Holds QML source that is pasted into the MainActionButton, so a row can leave out a property
    // entirely instead of passing an empty value.
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<int>("expectedRuns");
    QTest::addColumn<QList<QUrl>>("expectedOpened");

    const QUrl page(QStringLiteral("https://example.org/help"));
    QTest::newRow("action only") << QByteArray("action: Action { onTriggered: owner.runs += 1 }") << 1
                                 << QList<QUrl>{};
    // With both set, the action runs once and the URL must stay unopened.
    QTest::newRow("action wins over url")
        << QByteArray("url: 'https://example.org/help'; action: Action { onTriggered: owner.runs += 1 }") << 1
        << QList<QUrl>{};
    QTest::newRow("url only") << QByteArray("url: 'https://example.org/help'") << 0 << QList<QUrl>{page};
}

void tst_Buttons::mainActionButton()
{
    QFETCH(QByteArray, fields);
    QFETCH(int, expectedRuns);
    QFETCH(QList<QUrl>, expectedOpened);

    UrlRecorder browser;
    // Installed before the click, so that the https URL goes to the recorder and not to the
    // desktop's browser. The handler is registered for the whole process, not for this scene.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QmlScene scene;
    // The rows' actions refer to the id "owner", so the root item has to keep that id and its runs
    // property.
    const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nimport HearthwiseUI\n"
                           "Item { id: owner; width: 360; height: 100; property int runs: 0\n"
                           "  MainActionButton { objectName: 'button'; width: 360; title: 'Continue'; "
                           + fields + " } }";
    QVERIFY2(scene.load(qml), qPrintable(scene.errors()));
    scene.click(scene.item(QStringLiteral("button")));
    // Removed ahead of the comparisons, because a failing QCOMPARE returns from the test at once
    // and would skip it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(scene.root()->property("runs").toInt(), expectedRuns);
    QCOMPARE(browser.opened, expectedOpened);
    // Both forms wear the same prominent background.
    QVERIFY(scene.item(QStringLiteral("mainActionButtonBackground")));
    QCOMPARE(scene.item(QStringLiteral("mainActionButtonBackground"))->property("radius").toReal(), 13.0);
}

void tst_Buttons::mainActionButtonKeepsItsHeight()
{
    QmlScene scene;
    QVERIFY2(scene.load("import QtQuick\nimport HearthwiseUI\n"
                        "Item { width: 200; height: 100\n"
                        "  MainActionButton { objectName: 'button'; width: 200;"
                        "    title: 'A very long title that would need several lines in a button this narrow' } }"),
             qPrintable(scene.errors()));
    QQuickItem *button = scene.item(QStringLiteral("button"));
    // The title would need several lines at a width of 200, yet the height must stay 46.
    QCOMPARE(button->height(), 46.0);
    QQuickItem *title = scene.item(QStringLiteral("mainActionButtonTitle"));
    // Text reports truncated when it had to cut its content, which proves the title was shortened
    // and not merely drawn past the button.
    QVERIFY(title->property("truncated").toBool());
    QVERIFY(title->height() <= 46.0);
}

void tst_Buttons::closeButtons_data()
{
    QTest::addColumn<QByteArray>("component");
    QTest::addColumn<QByteArray>("fields");
    // The expected height for every row, and the expected width too except for ModalButton, whose
    // width is not checked.
    QTest::addColumn<qreal>("side");

    QTest::newRow("dismiss") << QByteArray("DismissButton") << QByteArray("foregroundColor: 'black';") << 44.0;
    // The circle is 30 across while the button still takes 44 by 44, so the tap area is larger
    // than the drawing.
    QTest::newRow("xmark") << QByteArray("XmarkButton") << QByteArray("circleSize: 30;") << 44.0;
    QTest::newRow("xmark circle") << QByteArray("XmarkCircleButton") << QByteArray() << 34.0;
    // Each non-empty fields value ends with a semicolon because objectName follows it on the same
    // line.
    QTest::newRow("modal") << QByteArray("ModalButton") << QByteArray("text: 'Done'; systemImage: 'checkmark';")
                           << 44.0;
}

void tst_Buttons::closeButtons()
{
    QFETCH(QByteArray, component);
    QFETCH(QByteArray, fields);
    QFETCH(qreal, side);

    QmlScene scene;
    // The "xmark" row, for example, becomes XmarkButton { circleSize: 30; objectName: 'button';
    // action: ... }.
    const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nimport HearthwiseUI\n"
                           "Item { id: owner; width: 200; height: 100; property int runs: 0\n  "
                           + component + " { " + fields
                           + " objectName: 'button'; action: Action { onTriggered: owner.runs += 1 } } }";
    QVERIFY2(scene.load(qml), qPrintable(scene.errors()));
    QQuickItem *button = scene.item(QStringLiteral("button"));
    QCOMPARE(button->height(), side);
    if (component != "ModalButton")
        QCOMPARE(button->width(), side);

    scene.click(button);
    QCOMPARE(scene.root()->property("runs").toInt(), 1);
    // A second tap must count again: these buttons have no loading state that blocks them after
    // the first.
    scene.click(button);
    QCOMPARE(scene.root()->property("runs").toInt(), 2);

    // The cross is 15 on each side, half of the circleSize of 30 given in that row.
    if (component == "XmarkButton") {
        QQuickItem *cross = scene.item(QStringLiteral("xmarkButtonCross"));
        QCOMPARE(cross->width(), 15.0);
        QCOMPARE(cross->height(), 15.0);
    }
}

// The button itself is never told to be disabled. Qt Quick passes enabled: false down from the
// wrapping Item, and the action must respect that inherited state.
void tst_Buttons::modalButtonHonoursDisabled()
{
    QmlScene scene;
    QVERIFY2(scene.load("import QtQuick\nimport QtQuick.Controls\nimport HearthwiseUI\n"
                        "Item { id: owner; width: 200; height: 100; property int runs: 0\n"
                        "  Item { enabled: false; anchors.fill: parent\n"
                        "    ModalButton { objectName: 'button'; text: 'Done'; systemImage: 'checkmark';"
                        "      action: Action { onTriggered: owner.runs += 1 } } } }"),
             qPrintable(scene.errors()));
    scene.click(scene.item(QStringLiteral("button")));
    QCOMPARE(scene.root()->property("runs").toInt(), 0);
}

// The moc include below is needed because the Q_OBJECT classes are declared in this .cpp and not
// in a header.
QTEST_MAIN(tst_Buttons)
#include "tst_Buttons.moc"
