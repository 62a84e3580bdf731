// The first-appearance helper, the lazily built view and the invisible
// navigation link.
#include "QmlScene.h"

#include <QQuickItem>
#include <QTest>

// Checks when HearthwiseUI views are built and when they report their first appearance, using
// small QML scenes written inline. Each test loads its own QmlScene, so no state passes from one
// to the next. It then changes visibility, existence or an owner flag from C++ and reads back
// counters that QML handlers raise on the root item. Those counters are compared right after the
// change, with no event loop turn in between, so building and reporting have to happen
// synchronously.
class tst_Navigation : public QObject
{
    Q_OBJECT

private slots:
    void firstAppearRunsOncePerViewIdentity();
    void firstAppearWaitsUntilShown();
    void firstAppearOnAPageCoveredAndUncovered();
    void lazyViewBuildsOnlyWhenShown();
    void emptyNavigationLink();
};

// Hiding keeps a view's identity, while the Loader dropping and rebuilding its item gives a new
// one. The counter sits on the root item so that it outlasts both. Expected runs: 1 after loading,
// still 1 after two hide and show rounds, 2 after the rebuild.
void tst_Navigation::firstAppearRunsOncePerViewIdentity()
{
    QmlScene scene;
    QVERIFY2(scene.load(R"(
import QtQuick
import HearthwiseUI
Item {
    id: owner
    width: 100; height: 100
    property int runs: 0
    property bool flagWhileRunning: false
    property bool shown: true
    property bool exists: true
    Loader {
        active: owner.exists
        sourceComponent: Item {
            visible: owner.shown
            FirstAppear {
                onAppeared: {
                    owner.runs += 1
                    owner.flagWhileRunning = hasAppeared
                }
            }
        }
    }
}
)"),
             qPrintable(scene.errors()));
    QObject *owner = scene.root();
    QCOMPARE(owner->property("runs").toInt(), 1);
    // The handler copies hasAppeared while it runs, so this fails if the flag is raised only after
    // the signal.
    QVERIFY(owner->property("flagWhileRunning").toBool());

    // The same view leaving and coming back twice more: still once.
    for (int i = 0; i < 2; ++i) {
        owner->setProperty("shown", false);
        owner->setProperty("shown", true);
    }
    QCOMPARE(owner->property("runs").toInt(), 1);

    // A view created anew starts with a fresh flag.
    owner->setProperty("exists", false);
    owner->setProperty("exists", true);
    QCOMPARE(owner->property("runs").toInt(), 2);
}

// The direct parent of FirstAppear is not hidden itself, only the item above it. A count of 0
// therefore shows that effective visibility decides, not the parent's own setting.
void tst_Navigation::firstAppearWaitsUntilShown()
{
    QmlScene scene;
    QVERIFY2(scene.load(R"(
import QtQuick
import HearthwiseUI
Item {
    id: owner
    width: 100; height: 100
    property int runs: 0
    Item {
        objectName: "hidden"
        visible: false
        Item { FirstAppear { onAppeared: owner.runs += 1 } }
    }
}
)"),
             qPrintable(scene.errors()));
    QCOMPARE(scene.root()->property("runs").toInt(), 0);
    // The view comes on screen when its hidden ancestor is shown.
    scene.item(QStringLiteral("hidden"))->setVisible(true);
    QCOMPARE(scene.root()->property("runs").toInt(), 1);
}

// StackView hides a page when another covers it and shows it again on pop, while the page's item
// stays alive. Immediate skips the transitions, which could otherwise still be running at the next
// call or at the final comparison.
void tst_Navigation::firstAppearOnAPageCoveredAndUncovered()
{
    QmlScene scene;
    QVERIFY2(scene.load(R"(
import QtQuick
import QtQuick.Controls
import HearthwiseUI
Item {
    id: owner
    width: 200; height: 200
    property int runs: 0
    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        initialItem: Item { FirstAppear { onAppeared: owner.runs += 1 } }
    }
    function cover() { stack.push(Qt.createComponent("QtQuick", "Rectangle"), {}, StackView.Immediate) }
    function uncover() { stack.pop(StackView.Immediate) }
}
)"),
             qPrintable(scene.errors()));
    QObject *owner = scene.root();
    QCOMPARE(owner->property("runs").toInt(), 1);
    QMetaObject::invokeMethod(owner, "cover");
    QMetaObject::invokeMethod(owner, "uncover");
    QMetaObject::invokeMethod(owner, "cover");
    QMetaObject::invokeMethod(owner, "uncover");
    QCOMPARE(owner->property("runs").toInt(), 1);
}

// The counter rises when the content completes, so 0 means it was not created at all, rather than
// created and left hidden.
void tst_Navigation::lazyViewBuildsOnlyWhenShown()
{
    QmlScene scene;
    QVERIFY2(scene.load(R"(
import QtQuick
import HearthwiseUI
Item {
    id: owner
    width: 100; height: 100
    property int built: 0
    LazyView {
        objectName: "lazy"
        visible: false
        component: Component { Item { Component.onCompleted: owner.built += 1 } }
    }
}
)"),
             qPrintable(scene.errors()));
    QCOMPARE(scene.root()->property("built").toInt(), 0);
    scene.item(QStringLiteral("lazy"))->setVisible(true);
    QCOMPARE(scene.root()->property("built").toInt(), 1);
}

// The owner's flag is the single source of truth: isActive is bound to it, and the link asks for
// changes through isActiveEdited, whose handler writes the flag. The steps check each direction in
// turn: flag to push, pop to flag, flag to pop.
void tst_Navigation::emptyNavigationLink()
{
    QmlScene scene;
    QVERIFY2(scene.load(R"(
import QtQuick
import QtQuick.Controls
import HearthwiseUI
Item {
    id: owner
    width: 200; height: 200
    property bool showsDetail: false
    property int built: 0
    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        initialItem: Item {
            EmptyNavigationLink {
                objectName: "link"
                isActive: owner.showsDetail
                onIsActiveEdited: (value) => owner.showsDetail = value
                destination: Component {
                    Rectangle { objectName: "detail"; Component.onCompleted: owner.built += 1 }
                }
            }
        }
    }
    function back() { stack.pop(StackView.Immediate) }
}
)"),
             qPrintable(scene.errors()));
    QObject *owner = scene.root();
    QQuickItem *stack = scene.item(QStringLiteral("stack"));
    QQuickItem *link = scene.item(QStringLiteral("link"));

    // Inactive: nothing built, nothing drawn, no space taken.
    QCOMPARE(owner->property("built").toInt(), 0);
    QCOMPARE(stack->property("depth").toInt(), 1);
    QCOMPARE(link->width(), 0.0);
    QCOMPARE(link->height(), 0.0);
    QVERIFY(!link->isVisible());

    // The link was just found to be invisible, so its reaction to the flag must not depend on
    // being shown.
    owner->setProperty("showsDetail", true);
    QCOMPARE(stack->property("depth").toInt(), 2);
    QCOMPARE(owner->property("built").toInt(), 1);

    // Going back clears the owner's flag.
    QMetaObject::invokeMethod(owner, "back");
    QCOMPARE(stack->property("depth").toInt(), 1);
    QCOMPARE(owner->property("showsDetail").toBool(), false);

    // The owner clearing its flag pops the destination.
    owner->setProperty("showsDetail", true);
    QCOMPARE(stack->property("depth").toInt(), 2);
    // The count goes from 1 to 2 because a second push creates the destination again instead of
    // reusing the first one.
    QCOMPARE(owner->property("built").toInt(), 2);
    owner->setProperty("showsDetail", false);
    // This check retries while events run, unlike the depth checks before it, so the pop may
    // complete after the setter has returned.
    QTRY_COMPARE(stack->property("depth").toInt(), 1);
}

QTEST_MAIN(tst_Navigation)
#include "tst_Navigation.moc"
