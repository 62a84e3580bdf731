// The sharing screens offscreen, driven by their objectNames: the detail screen's share
// menu making and withdrawing a share link against a service on 127.0.0.1, the share
// sheet it opens, and the alert of a failure.
#include "LocalHttpServer.h"
#include "../recipe/RecipeFixture.h"
#include "../recipe/VisualTree.h"
#include "../ui/QmlScene.h"

#include "App/AppScene.h"
#include "App/SplashGate.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"
#include "Recipe/RecipeViewModel.h"

#include "Coding/UuidText.h"
#include "Settings/UserDefaults.h"
#include "Sharing/RecipeShareRenderOptions.h"

#include <QFile>

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

// pageQml() imports the Hearthwise module by name. This reference links its plugin into the test
// executable when the module is built as a static library.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

class tst_ShareScreens : public QObject
{
    Q_OBJECT

    RecipeFixture fixture;
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<NavigationModel> navigation;
    std::unique_ptr<SplashGate> gate;
    std::unique_ptr<RootNavigation> root;
    // Built from raw pointers to the three members above. It is declared after them, so it is
    // destroyed before them.
    std::unique_ptr<AppScene> scene;
    int status = 200;
    QByteArray body;

    // The page gets only the recipe's id and loads the rest from the store, so the recipe has to
    // be inserted before this is loaded. The default width suits the phone tests; the tablet test
    // passes 1180.
    static QByteArray pageQml(const Recipe &recipe, int width = 420)
    {
        return "import QtQuick\nimport Hearthwise\nItem { width: " + QByteArray::number(width)
            + "; height: 1400; RecipeDetailPage { objectName: \"page\"; anchors.fill: parent; recipeId: \""
            + UuidText::toText(recipe.id).toLatin1() + "\" } }";
    }

    // Searches what the window draws first, because the content of an open popup hangs under the
    // window's overlay and not under the page. Names not found there are looked up through the
    // scene.
    static QQuickItem *item(QmlScene &qml, const QString &name)
    {
        if (QQuickItem *found = findVisualItem(qml.window(), name))
            return found;
        return qml.item(name);
    }

    // An item that does not exist counts as not shown, so !shown() holds for a hidden item as well
    // as for one that was never created.
    static bool shown(QmlScene &qml, const QString &name)
    {
        QQuickItem *found = item(qml, name);
        return found && found->isVisible() && found->width() > 0;
    }

    // Null while there is no page or the page has no model yet, so callers that poll must check it
    // on each turn.
    static RecipeViewModel *viewModel(QmlScene &qml)
    {
        QQuickItem *page = qml.item(QStringLiteral("page"));
        return page ? page->property("viewModel").value<RecipeViewModel *>() : nullptr;
    }

    // Returns once the page is loaded, its model has its recipe and a frame has been drawn after
    // that. Clicks before that frame could go to positions that are still changing.
    static bool open(QmlScene &qml, const Recipe &recipe, int width = 420)
    {
        if (!qml.load(pageQml(recipe, width))) {
            // The callers see only false, so the QML errors are printed here, where they are
            // known.
            qWarning() << qml.errors();
            return false;
        }
        if (!QTest::qWaitFor([&] { return viewModel(qml) && viewModel(qml)->isLoaded(); }, 20000))
            return false;
        // Connected before the update is requested, so that the frame it leads to cannot be
        // missed.
        QSignalSpy drawn(qml.window(), &QQuickWindow::frameSwapped);
        qml.window()->requestUpdate();
        return drawn.wait(20000);
    }

    // A popup is a QObject but no visual item, so the search through drawn items cannot find it.
    // The object tree below the root is searched instead.
    static QObject *popup(QmlScene &qml, const QString &name)
    {
        return qml.root()->findChild<QObject *>(name);
    }

    // A popup that has finished coming in (its items stand where they are drawn).
    static bool opened(QmlScene &qml, const QString &name)
    {
        QObject *found = popup(qml, name);
        return found && found->property("opened").toBool();
    }

    // Opens the share menu and picks an entry.
    static bool choose(QmlScene &qml, const QString &entry)
    {
        // Entries are named after the actions that RecipeShareFlow::perform() takes: "ttl-week" is
        // the item "shareMenu-ttl-week". The menu must be fully open first, since an entry clicked
        // on its way in may have moved on.
        if (!tap(qml, QStringLiteral("shareMenuButton")))
            return false;
        if (!QTest::qWaitFor([&] { return opened(qml, QStringLiteral("shareMenu")); }, 20000))
            return false;
        return tap(qml, QStringLiteral("shareMenu-") + entry);
    }

    // Clicks an item once it is shown and has stopped moving (a sheet grows as its rows
    // arrive, a popup slides in).
    static bool tap(QmlScene &qml, const QString &name)
    {
        // The first poll compares with this starting point, so it normally takes two polls to call
        // an item still. With y at 300, 280 and 280 the third poll succeeds.
        QPointF last(-1, -1);
        const bool still = QTest::qWaitFor([&] {
            QQuickItem *target = item(qml, name);
            if (!target || !target->isVisible() || target->width() <= 0)
                return false;
            const QPointF now = target->mapToScene(QPointF(0, 0));
            const bool same = now == last;
            last = now;
            if (!same) {
                // Waits for a frame between two looks. Without it, two polls within one frame
                // would find the same position while the item is still moving.
                QSignalSpy drawn(qml.window(), &QQuickWindow::frameSwapped);
                qml.window()->requestUpdate();
                // Whether a frame came does not matter here: after a second without one, the next
                // poll simply looks again.
                static_cast<void>(drawn.wait(1000));
            }
            return same;
        }, 20000);
        if (!still)
            return false;
        // Looked up afresh, since the pointer found while polling is local to the lambda. True
        // tells that the click was sent, not that it had an effect, so callers check the effect
        // themselves.
        qml.click(item(qml, name));
        return true;
    }

    // The popup may be open before its rows have arrived, so the copy row is asked for too.
    static bool sheetUp(QmlScene &qml)
    {
        return opened(qml, QStringLiteral("activityView")) && shown(qml, QStringLiteral("activity-copy"));
    }

private slots:
    void initTestCase()
    {
        // Reads both members at the time of the request. There is no init() in this class, so a
        // test that talks to the service sets them itself.
        server = std::make_unique<LocalHttpServer>([this](const LocalHttpServer::Request &) {
            return LocalHttpServer::text(body, "application/json", status);
        });
        QVERIFY(fixture.setUp(QDateTime(QDate(2026, 12, 26), QTime(18, 35), QTimeZone::utc()),
                              server->url(QStringLiteral("/api/")).toString()));
        navigation = std::make_unique<NavigationModel>();
        gate = std::make_unique<SplashGate>();
        root = std::make_unique<RootNavigation>(RootNavigation::Idiom::phone);
        scene = std::make_unique<AppScene>(gate.get(), navigation.get(), root.get(), true);
        // Makes this scene the current one for the pages. theRecipeBehindThePreviewStaysUsable()
        // swaps in its own and puts this one back.
        AppScene::setInstance(scene.get());
    }
    void cleanupTestCase() { fixture.tearDown(); }

    void theMenuMakesALinkAndTheSheetCopiesIt()
    {
        status = 201;
        body = R"({"slug":"ab12","shareURL":"https://share.example.test/r/ab12"})";
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup));
        // Rules out a badge that was there from the start, so the one seen later comes from the
        // new link.
        QVERIFY(!shown(qml, QStringLiteral("sharedBadge")));

        QVERIFY(choose(qml, QStringLiteral("ttl-week")));
        QTRY_VERIFY_WITH_TIMEOUT(sheetUp(qml), 20000);
        // The badge follows the model and the sheet follows the flow, so one being there does not
        // mean the other is yet.
        QTRY_VERIFY(shown(qml, QStringLiteral("sharedBadge")));
        QCOMPARE(item(qml, QStringLiteral("activityItemTitle"))->property("text").toString(),
                 QStringLiteral("https://share.example.test/r/ab12"));
        QVERIFY(shown(qml, QStringLiteral("activity-open")));
        QVERIFY(tap(qml, QStringLiteral("activity-copy")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://share.example.test/r/ab12"));
        // Copying closes the sheet. Closing takes time, so its visible state is polled.
        QTRY_VERIFY(!popup(qml, QStringLiteral("activityView"))->property("visible").toBool());

        // Shared now: the menu offers to stop.
        QVERIFY(tap(qml, QStringLiteral("shareMenuButton")));
        QTRY_VERIFY(opened(qml, QStringLiteral("shareMenu")) && shown(qml, QStringLiteral("shareMenu-stopSharing")));
    }

    void aLinkRemovedElsewhereIsWithdrawnWithoutAnAlert()
    {
        // The service no longer knows the link. For the user this is a successful withdrawal, so
        // the badge goes and no alert comes up.
        status = 404;
        body = "{}";
        Recipe soup = RecipeFixture::soup();
        soup.shareSlug = QStringLiteral("gone");
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup));
        QTRY_VERIFY(shown(qml, QStringLiteral("sharedBadge")));
        QVERIFY(choose(qml, QStringLiteral("stopSharing")));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(qml, QStringLiteral("sharedBadge")), 20000);
        // Asked only after the badge has gone, when the answer has been dealt with. Asked earlier,
        // the check would hold before any alert had a chance to appear.
        QVERIFY(!shown(qml, QStringLiteral("shareErrorAlert")));
        QCOMPARE(server->requests().last().path, QByteArray("/api/shares/gone"));
    }

    void aFailureIsShownInTheAlert()
    {
        status = 500;
        body = "{}";
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup));
        QVERIFY(choose(qml, QStringLiteral("ttl-day")));
        // Waits for the alert to finish opening and for its button, so that the checks and the tap
        // below find it in place.
        QTRY_VERIFY_WITH_TIMEOUT(opened(qml, QStringLiteral("shareErrorAlert")) && shown(qml, QStringLiteral("shareErrorOk")), 20000);
        QVERIFY(!shown(qml, QStringLiteral("activity-copy")));
        QVERIFY(tap(qml, QStringLiteral("shareErrorOk")));
        QTRY_VERIFY(!shown(qml, QStringLiteral("shareErrorOk")));
        // The failed attempt must leave the recipe unshared, also after the alert is closed.
        QVERIFY(!shown(qml, QStringLiteral("sharedBadge")));
    }

    void theSourceLinkGoesToTheSheet()
    {
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup));
        // No answer is set up for the service, as the sheet gets the recipe's own source address.
        QVERIFY(choose(qml, QStringLiteral("shareOriginalLink")));
        QTRY_VERIFY_WITH_TIMEOUT(sheetUp(qml), 20000);
        QCOMPARE(item(qml, QStringLiteral("activityItemTitle"))->property("text").toString(),
                 QStringLiteral("https://example.org/soup"));
        QVERIFY(tap(qml, QStringLiteral("activityViewClose")));
        QTRY_VERIFY(!popup(qml, QStringLiteral("activityView"))->property("visible").toBool());
    }

    // Markdown and text previews, the options popover, and the text shared from it.
    void thePreviewShowsTheTextAndSharesIt()
    {
        // Options stored by an earlier run or test would change the text checked below, for
        // example by leaving out the title.
        static_cast<void>(UserDefaults::standard().removeObject(RecipeShareRenderOptions::storageKey()));
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup));
        QVERIFY(choose(qml, QStringLiteral("format-markdown")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(qml, QStringLiteral("markdownPreview")), 20000);
        const QString markdown = item(qml, QStringLiteral("markdownPreview"))->property("text").toString();
        QVERIFY(markdown.startsWith(QStringLiteral("# ") + soup.name));
        // The phone's sheet shows its drag indicator clear of the bar's buttons.
        const auto sceneRect = [&](const QString &name) {
            QQuickItem *found = item(qml, name);
            return found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
        };
        QVERIFY(shown(qml, QStringLiteral("formSheetDragIndicator")));
        QVERIFY(!sceneRect(QStringLiteral("formSheetDragIndicator")).intersects(sceneRect(QStringLiteral("share"))));
        QVERIFY(!sceneRect(QStringLiteral("formSheetDragIndicator")).intersects(sceneRect(QStringLiteral("cancel"))));

        QVERIFY(tap(qml, QStringLiteral("share-format")));
        QTRY_VERIFY(opened(qml, QStringLiteral("shareFormatMenu")));
        QVERIFY(tap(qml, QStringLiteral("share-format-text")));
        QTRY_VERIFY(shown(qml, QStringLiteral("textPreview")));
        QVERIFY(item(qml, QStringLiteral("textPreview"))->property("text").toString().startsWith(soup.name));

        QVERIFY(tap(qml, QStringLiteral("share-options")));
        QTRY_VERIFY(opened(qml, QStringLiteral("shareOptionsPopover")));
        // Text has no pictures and no text size.
        QVERIFY(!shown(qml, QStringLiteral("shareOption-includeHero")));
        QVERIFY(!shown(qml, QStringLiteral("shareOption-includeInstructionImages")));
        // The stepper keeps its place and is only disabled, whereas the picture options are
        // hidden, hence the different check.
        QVERIFY(!item(qml, QStringLiteral("font-scale-stepper"))->isEnabled());
        QVERIFY(tap(qml, QStringLiteral("shareOption-includeTitle")));
        // The preview follows the option while the popover is still open, with no need to confirm
        // first.
        QTRY_VERIFY(!item(qml, QStringLiteral("textPreview"))->property("text").toString().startsWith(soup.name));
        // Taken after the edit, so the clipboard check at the end compares with the text without
        // its title.
        const QString plain = item(qml, QStringLiteral("textPreview"))->property("text").toString();
        QVERIFY(tap(qml, QStringLiteral("shareOptionsDone")));
        QTRY_VERIFY(!opened(qml, QStringLiteral("shareOptionsPopover")));

        QVERIFY(tap(qml, QStringLiteral("share")));
        QTRY_VERIFY_WITH_TIMEOUT(sheetUp(qml), 20000);
        // Sharing closes the preview, but it may still be on its way out when the sheet is up.
        QTRY_VERIFY(!shown(qml, QStringLiteral("sharePreview")));
        QVERIFY(tap(qml, QStringLiteral("activity-copy")));
        QCOMPARE(QGuiApplication::clipboard()->text(), plain);
        // The choice outlives the preview.
        QVERIFY(!RecipeShareRenderOptions::fromJson(
                     UserDefaults::standard().object(RecipeShareRenderOptions::storageKey()).toByteArray())
                     ->includeTitle);
        // The hidden title is in the store by now and would otherwise reach later tests.
        static_cast<void>(UserDefaults::standard().removeObject(RecipeShareRenderOptions::storageKey()));
    }

    // The preview leaves the recipe behind usable: its share menu picks another format,
    // which the open preview then shows.
    void theRecipeBehindThePreviewStaysUsable()
    {
        // A tablet, where the preview is a card over the middle of the recipe.
        RootNavigation pad(RootNavigation::Idiom::pad);
        AppScene padScene(gate.get(), navigation.get(), &pad, true);
        AppScene::setInstance(&padScene);
        // Runs on each way out, including the early return of a failed QVERIFY. It is declared
        // after padScene and before qml, so the page is destroyed first, then the old scene is put
        // back, and only then does padScene go.
        const auto restore = qScopeGuard([this] { AppScene::setInstance(scene.get()); });
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        // Wide enough to leave the recipe's share button and star uncovered beside the card, so
        // that they can be clicked.
        QVERIFY(open(qml, soup, 1180));
        QVERIFY(choose(qml, QStringLiteral("format-markdown")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(qml, QStringLiteral("markdownPreview")), 20000);
        QTRY_VERIFY(shown(qml, QStringLiteral("formSheetCard")));
        QVERIFY(shown(qml, QStringLiteral("formSheetDragIndicator")));
        QVERIFY(shown(qml, QStringLiteral("sharePreviewBar")));

        // Clicks the recipe's own menu while the preview is open. If the preview blocked input
        // behind it, the menu would never open and choose() would give false.
        QVERIFY(choose(qml, QStringLiteral("format-text")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(qml, QStringLiteral("textPreview")), 20000);
        QVERIFY(item(qml, QStringLiteral("textPreview"))->property("text").toString().startsWith(soup.name));
        QVERIFY(shown(qml, QStringLiteral("formSheetCard")));
        // Picking a format this way only switches the preview; nothing is shared.
        QVERIFY(!shown(qml, QStringLiteral("activity-copy")));

        // The star beside the card works too.
        QVERIFY(!viewModel(qml)->isFavorite());
        QVERIFY(tap(qml, QStringLiteral("favoriteButton")));
        QTRY_VERIFY(viewModel(qml)->isFavorite());
        QVERIFY(shown(qml, QStringLiteral("textPreview")));
    }

    // The share page in the web view, and a real PDF made from it and offered to open.
    void thePagePreviewExportsARealFile()
    {
        static_cast<void>(UserDefaults::standard().removeObject(RecipeShareRenderOptions::storageKey()));
        const Recipe soup = RecipeFixture::soup();
        QVERIFY(fixture.insert(soup));
        QmlScene qml;
        QVERIFY(open(qml, soup));
        QVERIFY(choose(qml, QStringLiteral("format-pdf")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(qml, QStringLiteral("htmlPreview")), 20000);
        QQuickItem *page = item(qml, QStringLiteral("htmlPreview"));
        QTRY_VERIFY(page->property("currentHTML").toString().contains(soup.name));
        // Opening the preview loads the page once. This count is also the base for the reload
        // check further down.
        QCOMPARE(page->property("loads").toInt(), 1);
        // The page fits the phone's width: nothing to scroll sideways.
        QQuickItem *view = item(qml, QStringLiteral("htmlPreviewView"));
        // Waits until the page is laid out and taller than the view. A view with no content yet
        // would have a width of 0 and pass the width check for the wrong reason.
        QTRY_VERIFY_WITH_TIMEOUT(view->property("contentsSize").toSizeF().height() > view->height(), 20000);
        QCOMPARE_LE(view->property("contentsSize").toSizeF().width(), view->width());

        QVERIFY(tap(qml, QStringLiteral("share-options")));
        QTRY_VERIFY(opened(qml, QStringLiteral("shareOptionsPopover")));
        // Unlike the text format, the page has a text size and pictures, so the same controls are
        // usable here.
        QVERIFY(item(qml, QStringLiteral("font-scale-stepper"))->isEnabled());
        QVERIFY(shown(qml, QStringLiteral("shareOption-includeHero")));
        QVERIFY(tap(qml, QStringLiteral("font-scale-increment")));
        // One step of the text size reloads the page exactly once, from 1 load to 2.
        QTRY_COMPARE(page->property("loads").toInt(), 2);
        QVERIFY(tap(qml, QStringLiteral("shareOptionsDone")));
        QTRY_VERIFY(!opened(qml, QStringLiteral("shareOptionsPopover")));

        QVERIFY(tap(qml, QStringLiteral("share")));
        // The export renders the page into a real file, so it gets twice the usual time.
        QTRY_VERIFY_WITH_TIMEOUT(sheetUp(qml), 40000);
        QVERIFY(shown(qml, QStringLiteral("activity-open")));
        QCOMPARE(item(qml, QStringLiteral("activityItemTitle"))->property("text").toString(),
                 QStringLiteral("Pumpkin soup.pdf"));
        // The flow is found by its object name, because the sheet shows just the file's name and
        // the test needs the whole path.
        QObject *flow = qml.root()->findChild<QObject *>(QStringLiteral("shareFlow"));
        const QUrl file = flow->property("shareItems").toList().first().toUrl();
        QFile pdf(file.toLocalFile());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file begins with these five bytes, so an empty file or a saved web page would fail
        // here.
        QVERIFY(pdf.read(5) == "%PDF-");
        // The larger text size was stored by the edit above and would otherwise carry over into
        // later runs.
        static_cast<void>(UserDefaults::standard().removeObject(RecipeShareRenderOptions::storageKey()));
    }
};

SAVORO_WEB_TEST_MAIN(tst_ShareScreens)
#include "tst_ShareScreens.moc"
