/*
 * Loads the recipe page from a generated piece of QML, works it with mouse clicks or calls on its
 * view model, and checks both what is drawn and the timers, recipes or navigation state behind it.
 * The fixture and the app scene are built once for all tests; between tests only the timers are
 * cleared and the notification status is reset. A test stores a recipe, calls open(), which
 * returns after a frame has been drawn, and then looks items up by object name. Changes that
 * arrive through the event loop are awaited with the QTRY macros, while plain checks mark what
 * must already be true.
 */
#include "RecipeFixture.h"

#include "../ui/QmlScene.h"
#include "VisualTree.h"

#include "App/AppScene.h"
#include "App/SplashGate.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/NavigationRouter.h"
#include "Navigation/RootNavigation.h"
#include "Recipe/RecipeViewModel.h"

#include "Coding/UuidText.h"

#include <algorithm>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

// Refers to the statically linked QML module, so that the linker keeps its plugin and "import
// Hearthwise" in pageQml() resolves.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

using Status = UserNotificationSettings::AuthorizationStatus;

// The detail screen offscreen over a real store: opened by id, steps tapped, timers
// added from the step text and from the timers menu, the recipe deleted through the
// alert, and the step a link names brought into view.
class tst_RecipeDetailPage : public QObject
{
    Q_OBJECT

    RecipeFixture fixture;
    // The scene gets plain pointers to the other three. Members are destroyed in reverse order, so
    // it has to stay declared last to go first.
    std::unique_ptr<NavigationModel> navigation;
    std::unique_ptr<SplashGate> gate;
    std::unique_ptr<RootNavigation> root;
    std::unique_ptr<AppScene> scene;

    // Wraps the page in an Item of fixed size that it fills, which makes the layout depend on the
    // given width and height alone. The object name "page" is the one the helpers below look for.
    static QByteArray pageQml(const Recipe &recipe, int width, int height)
    {
        return QByteArray("import QtQuick\nimport Hearthwise\nItem { width: ") + QByteArray::number(width)
            + " ; height: " + QByteArray::number(height)
            + " ; RecipeDetailPage { objectName: \"page\"; anchors.fill: parent; recipeId: \""
            + UuidText::toText(recipe.id).toLatin1() + "\" } }";
    }

    // Searches the visual tree first, which also reaches list delegates, then falls back to the
    // scene's own lookup. The result may be null while an item isn't created yet, so tests repeat
    // the lookup inside QTRY_VERIFY.
    static QQuickItem *item(QmlScene &qml, const QString &name)
    {
        if (QQuickItem *found = findVisualItem(qml.window(), name))
            return found;
        return qml.item(name);
    }

    // Popups are objects of the page, not items of the scene.
    static QObject *popup(QmlScene &qml, const QString &name)
    {
        return qml.root()->findChild<QObject *>(name);
    }

    // Null when the page is missing or holds no view model yet; loaded() relies on this while it
    // polls.
    static RecipeViewModel *viewModel(QmlScene &qml)
    {
        QQuickItem *page = qml.item(QStringLiteral("page"));
        return page ? page->property("viewModel").value<RecipeViewModel *>() : nullptr;
    }

    // A loaded model isn't enough: the steps list must exist too before tests can look for steps
    // in it.
    static bool loaded(QmlScene &qml)
    {
        RecipeViewModel *model = viewModel(qml);
        return model && model->isLoaded() && item(qml, QStringLiteral("stepsList"));
    }

    // The box of the character after `location` of a step's text item, in the scene.
    static QRectF spanBox(QQuickItem *text, int location)
    {
        QRectF rect;
        // Called by name because the text item is only known as a QQuickItem here. The rectangle
        // is that of a cursor after the character at `location`: for 11 in "Simmer for 10
        // minutes." it stands between the 1 and the 0, inside the span and not on its edge. If the
        // call fails, the rectangle stays empty.
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, location + 1));
        return text->mapRectToScene(rect);
    }

    // Clicks the middle of the span at `location` of a step's text item.
    static void tapSpan(QmlScene &qml, QQuickItem *text, int location)
    {
        const QRectF box = spanBox(text, location);
        // A cursor's rectangle has next to no width, so its x and its vertical centre give the
        // point to click.
        QTest::mouseClick(qml.window(), Qt::LeftButton, {}, QPointF(box.x(), box.center().y()).toPoint());
    }

    // The popover opens under the time it was opened for, leaving it in sight.
    static bool popoverBelow(QmlScene &qml, QQuickItem *text, int location)
    {
        QObject *popover = popup(qml, QStringLiteral("timerPopover"));
        QQuickItem *page = item(qml, QStringLiteral("page"));
        // The popover's y is relative to the page; both edges must be in scene coordinates before
        // they are compared.
        const qreal top = page->mapToScene(QPointF(0, popover->property("y").toReal())).y();
        const QRectF box = spanBox(text, location);
        if (top >= box.bottom())
            return true;
        // The caller's QVERIFY would report only "false", so the positions are printed here.
        qWarning() << "popover top" << top << "over the span" << box;
        return false;
    }

    // Loads the page of a stored recipe and waits until it shows the recipe.
    static bool open(QmlScene &qml, const Recipe &recipe, int width, int height)
    {
        if (!qml.load(pageQml(recipe, width, height))) {
            qWarning() << qml.errors();
            return false;
        }
        if (!QTest::qWaitFor([&] { return loaded(qml); }, 5000))
            return false;
        // Taps go where the last frame drew things.
        QSignalSpy drawn(qml.window(), &QQuickWindow::frameSwapped);
        // The spy above is already listening when the frame is asked for, so its swap can't be
        // missed. If no frame comes within 5 seconds, wait() returns false and the test fails at
        // open().
        qml.window()->requestUpdate();
        return drawn.wait(5000);
    }

    // True when the item's bottom edge lies within the list, with one point allowed for rounding.
    // In a list 600 high a bottom at 600.5 passes and one at 640 doesn't; an item cut off at the
    // top still counts.
    static bool isVisibleIn(QQuickItem *item, QQuickItem *list)
    {
        const QRectF box = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
        return box.bottom() <= list->height() + 1 && box.bottom() > 0;
    }

private slots:
    // Runs once, before all tests. The order follows the dependencies: the scene needs the gate,
    // the navigation and the root, and is made the current instance before any page is loaded.
    void initTestCase()
    {
        QVERIFY(fixture.setUp());
        navigation = std::make_unique<NavigationModel>();
        gate = std::make_unique<SplashGate>();
        root = std::make_unique<RootNavigation>(RootNavigation::Idiom::phone);
        scene = std::make_unique<AppScene>(gate.get(), navigation.get(), root.get(), true);
        AppScene::setInstance(scene.get());
    }

    // The fixture outlives the single test, so timers left by one would spoil the next one's
    // counts. Recipes are not cleared here.
    void init()
    {
        for (CookingTimer *timer : fixture.timers->cookingTimers())
            fixture.timers->remove(timer);
        fixture.setNotifications(Status::authorized);
    }

    void cleanupTestCase() { fixture.tearDown(); }

    void tapATimeInAStepAddsATimerToTheBar()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup, 420, 1400));
        QQuickItem *step = nullptr;
        QTRY_VERIFY((step = item(qml, QStringLiteral("stepText-1"))));
        // Without timers the bar exists but takes no height.
        QCOMPARE(item(qml, QStringLiteral("timersBar"))->height(), 0.0);

        // "Simmer for 10 minutes.": the span begins after "Simmer for ".
        tapSpan(qml, step, 11);
        QQuickItem *add = nullptr;
        // The button is created with the popover's content, so the lookup is repeated until it
        // exists and shows.
        QTRY_VERIFY((add = item(qml, QStringLiteral("addTimerButton"))) && add->isVisible());
        QTRY_COMPARE(item(qml, QStringLiteral("addTimerDuration"))->property("text").toString(), QStringLiteral("00:10:00"));
        QVERIFY(popoverBelow(qml, step, 11));
        qml.click(add);
        QTRY_COMPARE(fixture.timers->cookingTimers().size(), 1);
        // Item names count from 0 and steps from 1: "stepText-1" is step 2.
        QCOMPARE(fixture.timers->cookingTimers().first()->step(), 2);
        QQuickItem *chip = nullptr;
        QTRY_VERIFY((chip = item(qml, QStringLiteral("barTimerRecipe"))));
        QCOMPARE(chip->property("text").toString(), soup.name);
        QTRY_VERIFY(item(qml, QStringLiteral("timersBar"))->height() > 0);

        // The same span again shows its timer instead of a second offer.
        tapSpan(qml, step, 11);
        QTRY_VERIFY(popup(qml, QStringLiteral("timerPopover"))->property("visible").toBool());
        // The absent button is what tells the two popovers apart, as both use the same popup
        // object.
        QVERIFY(!item(qml, QStringLiteral("addTimerButton")));
        QVERIFY(popoverBelow(qml, step, 11));
    }

    // The same result as a tap in the text, reached through the menu, which lists the times of all
    // steps and so can offer one further down.
    void theTimersMenuAddsATimer()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup, 420, 1400));
        QQuickItem *button = item(qml, QStringLiteral("timersMenuButton"));
        QTRY_VERIFY(button->isVisible());
        qml.click(button);
        QQuickItem *entry = nullptr;
        // The step after the heading and two more steps: position 4.
        QTRY_VERIFY((entry = item(qml, QStringLiteral("timersMenu-4-0"))) && entry->isVisible());
        qml.click(entry);
        QTRY_COMPARE(fixture.timers->cookingTimers().size(), 1);
        QCOMPARE(fixture.timers->cookingTimers().first()->step(), 4);
        // The entry's time is 5 minutes, 5 * 60 = 300 seconds.
        QCOMPARE(fixture.timers->cookingTimers().first()->cookingInterval().timeInterval, 300.0);
    }

    void barSymbolsKeepTheirSize_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<qreal>("side");
        // A plain literal is stored as a QString, which fits the column. The size has to be
        // written 24.0, since an int wouldn't match the qreal column.
        QTest::newRow("timers") << "timersMenuButton" << 24.0;
        QTest::newRow("more") << "moreMenuButton" << 24.0;
    }

    void barSymbolsKeepTheirSize()
    {
        QFETCH(QString, button);
        QFETCH(qreal, side);
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup, 420, 1400));
        QQuickItem *found = item(qml, button);
        QVERIFY(found);
        // The timers button shows once the recipe's steps name a time.
        QTRY_VERIFY(found->isVisible());
        // The symbol is drawn at its size in the middle of the 44-point tap area, not
        // stretched over it (a stretched alarm clock crowded the menu beside it).
        const QList<QQuickItem *> symbols = found->findChildren<QQuickItem *>();
        // Picks the symbol by its base class and its systemName property together, so that other
        // children of the button are passed over.
        const auto symbol = std::find_if(symbols.cbegin(), symbols.cend(),
                                         [](QQuickItem *child) {
                                             return child->inherits("QQuickImage") && child->property("systemName").isValid();
                                         });
        QVERIFY(symbol != symbols.cend());
        QTRY_COMPARE((*symbol)->width(), side);
        QCOMPARE((*symbol)->height(), side);
        // The symbol's own middle, (12, 12), must land on the middle of the button: (22, 22) in a
        // 44-point area.
        const QPointF centre = (*symbol)->mapToItem(found, QPointF(side / 2, side / 2));
        QCOMPARE(centre, QPointF(found->width() / 2, found->height() / 2));
    }

    void refusedNotificationsOpenTheChecklist_data()
    {
        QTest::addColumn<QString>("idiom");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("sheet");
        QTest::newRow("phone") << "phone" << QSize(420, 1400) << QSize(420, 1400);
        // A card in the middle, as the tablet's other sheets, not a page over everything.
        QTest::newRow("pad") << "pad" << QSize(1180, 820) << QSize(540, 620);
    }
    void refusedNotificationsOpenTheChecklist()
    {
        QFETCH(QString, idiom);
        QFETCH(QSize, size);
        QFETCH(QSize, sheet);
        // The result is dereferenced without a check, so the idiom column may only hold names that
        // idiomNamed() knows.
        RootNavigation idiomRoot(*RootNavigation::idiomNamed(idiom));
        AppScene idiomScene(gate.get(), navigation.get(), &idiomRoot, true);
        AppScene::setInstance(&idiomScene);
        // A failed check returns early, and the shared scene has to be back by then, as idiomScene
        // lives on this stack. Since locals go in reverse order, the page is destroyed first, then
        // the instance is restored, then idiomScene ends.
        const auto restore = qScopeGuard([this] { AppScene::setInstance(scene.get()); });
        fixture.setNotifications(Status::denied);
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup, size.width(), size.height()));
        // Asks the view model directly, without a tap. With notifications denied this must open
        // the checklist and add no timer, as the count below confirms.
        viewModel(qml)->addTimerAt(2, 0);
        QObject *checklist = popup(qml, QStringLiteral("notificationsCheck"));
        QTRY_VERIFY(checklist->property("visible").toBool());
        QCOMPARE(QSizeF(checklist->property("width").toReal(), checklist->property("height").toReal()), QSizeF(sheet));
        // The sheet is centred: for the tablet x = (1180 - 540) / 2 = 320 and y = (820 - 620) / 2
        // = 100; on the phone it fills the window and both are 0.
        QCOMPARE(checklist->property("x").toReal(), (size.width() - sheet.width()) / 2.0);
        QCOMPARE(checklist->property("y").toReal(), (size.height() - sheet.height()) / 2.0);
        QCOMPARE(fixture.timers->cookingTimers().size(), 0);
        // Allowing them in the app's own switches closes the sheet by itself.
        fixture.notifications->setAuthorized(true);
        QTRY_VERIFY(!popup(qml, QStringLiteral("notificationsCheck"))->property("visible").toBool());
    }

    void deleteThroughTheAlert()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup, 420, 1400));
        // The signal is named as text because it is looked up on the page at run time, with no C++
        // type at hand. The spy must exist before the clicks that lead to it.
        QSignalSpy closed(item(qml, QStringLiteral("page")), SIGNAL(closed()));
        qml.click(item(qml, QStringLiteral("moreMenuButton")));
        QQuickItem *remove = nullptr;
        QTRY_VERIFY((remove = item(qml, QStringLiteral("moreMenuDelete"))) && remove->isVisible());
        qml.click(remove);
        QQuickItem *confirm = nullptr;
        // The menu entry only opens the alert; the recipe is deleted by this second click.
        QTRY_VERIFY((confirm = item(qml, QStringLiteral("deleteAlertDelete"))) && confirm->isVisible());
        qml.click(confirm);
        QTRY_COMPARE(closed.size(), 1);
        // The page closing isn't proof enough: the store must no longer find the recipe.
        QVERIFY(!fixture.store->loadRecipe(soup, RecipeLoadStrategy::full));
    }

    void editOpensTheEditorOnThisRecipe()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup, 420, 1400));
        qml.click(item(qml, QStringLiteral("moreMenuButton")));
        QQuickItem *edit = nullptr;
        QTRY_VERIFY((edit = item(qml, QStringLiteral("moreMenuEdit"))) && edit->isVisible());
        qml.click(edit);
        QQuickItem *name = nullptr;
        QTRY_VERIFY((name = item(qml, QStringLiteral("name"))) && name->isVisible());
        // Awaited apart from the field's visibility, as the editor may show before its text is
        // filled in.
        QTRY_COMPARE(name->property("text").toString(), soup.name);
    }

    void aLinkedStepIsShownOnceAndALaterRecipeStartsAtTheTop()
    {
        Recipe longSoup = RecipeFixture::soup();
        for (int i = 0; i < 12; ++i)
            longSoup.instructions.append(
                Recipe::Instruction(false, std::nullopt, QStringLiteral("Stir well and taste; add salt if needed.")));
        // With the 12 added steps there are always enough entries for position 8, and the heading
        // comes before the linked row, so a count that skipped headings would end up on another
        // one.
        longSoup.instructions.insert(8, Recipe::Instruction(true, std::nullopt, QStringLiteral("To finish")));
        QVERIFY(fixture.insert(longSoup));
        const int row = 13; // recipeStep=14 counts the headings
        NavigationRouter router(*navigation, {}, {});
        router.handleOpenURL(QStringLiteral("savoro://recipe?tab=all&recipeID=") + UuidText::toText(longSoup.id)
                             + QStringLiteral("&recipeStep=14"));
        // The link counts from 1 and the index from 0, so 14 becomes 13.
        QCOMPARE(navigation->recipeStepIndex(), std::optional<qint64>(row));
        {
            QmlScene qml;
            QVERIFY(open(qml, longSoup, 420, 700));
            QQuickItem *list = item(qml, QStringLiteral("stepsList"));
            QQuickItem *target = nullptr;
            QTRY_VERIFY((target = item(qml, QStringLiteral("instruction-") + QString::number(row)))
                        && isVisibleIn(target, list));
            // Shows that the list really scrolled and the row wasn't simply in sight from the
            // start.
            QVERIFY(list->property("contentY").toReal() > 0);
            // Showing the step uses the index up; were it kept, the next recipe opened would jump
            // to row 13 as well.
            QVERIFY(!navigation->recipeStepIndex());
        }
        // The copy has the same long list of steps, so a leftover index would have a row to scroll
        // to. The new id makes it a recipe of its own.
        Recipe other = longSoup;
        other.id = QUuid::createUuid();
        other.name = QStringLiteral("Leek soup");
        QVERIFY(fixture.insert(other));
        QmlScene qml;
        QVERIFY(open(qml, other, 420, 700));
        QQuickItem *list = item(qml, QStringLiteral("stepsList"));
        // Nothing is expected to happen, so there is no condition to wait for; the pause gives a
        // late scroll time to show.
        QTest::qWait(100);
        // The top of a list view is at originY, which needn't be 0.
        QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
    }

    void aTimerThatFinishesShakesItsChip()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup, 420, 1400));
        viewModel(qml)->addTimerAt(4, 0);
        QQuickItem *chip = nullptr;
        QTRY_VERIFY((chip = item(qml, QStringLiteral("barTimer"))));
        // Remembered while the timer runs, to compare with the finished and the restarted chip.
        const QColor running = chip->property("color").value<QColor>();
        QCOMPARE(chip->property("position").toReal(), 0.0);
        // One second past the 300 of this step's timer.
        fixture.clock->advance(301);
        QCOMPARE(fixture.timers->cookingTimers().first()->state(), CookingTimer::State::finished);
        // Above 0 the shake is under way; the check further down waits for it to come to rest at
        // 5.
        QTRY_VERIFY(chip->property("position").toReal() > 0);
        QVERIFY(chip->property("color").value<QColor>() != running);
        QTRY_COMPARE(chip->property("position").toReal(), 5.0);
        // A restart settles it at once.
        fixture.timers->restart(fixture.timers->cookingTimers().first());
        // Compared without waiting: the restart must reset position and colour right away, not
        // through another animation.
        QCOMPARE(chip->property("position").toReal(), 0.0);
        QCOMPARE(chip->property("color").value<QColor>(), running);
    }

    void thePictureOpensInTheViewer()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup, 420, 1400));
        QQuickItem *picture = nullptr;
        // Status 1 is Image.Ready, so the click waits until the picture has been loaded.
        QTRY_VERIFY((picture = item(qml, QStringLiteral("recipePicture"))) && picture->property("status").toInt() == 1);
        qml.click(picture);
        QObject *viewer = popup(qml, QStringLiteral("pictureViewer"));
        QTRY_VERIFY(viewer->property("visible").toBool());
        QCOMPARE(viewer->property("source").toUrl(), viewModel(qml)->thumbnailImageURLValue());
    }

    // Tests both sides of the limit: 600 itself still has one column, 601 is the first width with
    // two.
    void twoColumnsAboveSixHundredPoints_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("twoColumns");
        QTest::newRow("600") << 600 << false;
        QTest::newRow("601") << 601 << true;
    }

    void twoColumnsAboveSixHundredPoints()
    {
        QFETCH(int, width);
        QFETCH(bool, twoColumns);
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup, width, 900));
        QCOMPARE(item(qml, QStringLiteral("leftColumn")) != nullptr, twoColumns);
        QTRY_VERIFY(item(qml, QStringLiteral("stepText-1")));
        QQuickItem *list = item(qml, QStringLiteral("stepsList"));
        // In two columns the list stands to the right of the left one, so its x is above 0; in one
        // column it starts at the edge.
        QCOMPARE(list->x() > 0, twoColumns);
    }

    void aStepTextEditedWhileShownIsTappedWhereItNowStands()
    {
        Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup, 420, 1400));
        QQuickItem *step = nullptr;
        QTRY_VERIFY((step = item(qml, QStringLiteral("stepText-1"))));
        soup.instructions[1].text = QStringLiteral("Simmer gently, stirring now and then, for 20 minutes.");
        QVERIFY(fixture.insert(soup));
        // The item fetched before the edit must take on the new text. Waiting for it also keeps
        // the taps below from being aimed at the old layout.
        QTRY_COMPARE(step->property("plainText").toString(), soup.instructions[1].text);
        // Where "10 minutes" stood there is now plain text.
        tapSpan(qml, step, 11);
        // A button that must not appear can't be waited for, so the popover gets a short time in
        // which it could have opened.
        QTest::qWait(50);
        QVERIFY(!item(qml, QStringLiteral("addTimerButton")));
        // The position is taken from the new text: "20" now begins at 42, where the old time began
        // at 11.
        tapSpan(qml, step, int(soup.instructions[1].text.indexOf(u"20")));
        QQuickItem *add = nullptr;
        QTRY_VERIFY((add = item(qml, QStringLiteral("addTimerButton"))) && add->isVisible());
        QTRY_COMPARE(item(qml, QStringLiteral("addTimerDuration"))->property("text").toString(), QStringLiteral("00:20:00"));
    }
};

QTEST_MAIN(tst_RecipeDetailPage)
#include "tst_RecipeDetailPage.moc"
