// Every road into the app ends on a real screen: each destination of the root
// navigation and each in-app link is taken in the real app, with its real store
// and screens, and must show the screen it names, never the stand-in page for a
// destination that has no screen. Run with a Russian user language, the main
// screens must also show no text of the English tables that the Russian ones word
// differently (an English text there is a key missing from the Russian table or a
// text that does not come from the tables at all).
#include "EnglishOnScreen.h"
#include "LocalHttpServer.h"

#include "MainWindow.h"

#include "App/HearthwiseApp.h"
#include "Coding/UuidText.h"
#include "Data/CoreData/CategoryDelta.h"
#include "Data/CoreData/CoreDataService.h"
#include "Environment/AppEnvironment.h"
#include "Foundation/AtomicFile.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"
#include "Settings/LocalRemoteConfigClient.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

// Starts the app once, with a local feed server and a store holding one recipe in one category,
// and then moves through it by destination and by link. The remote configuration and the welcome
// settings are written before launch; the store is filled once the window is up. The tests read
// the live item tree: collect() walks what is shown, item() finds an object name in it, and
// settled() waits until that item exists and rests. Since all rows share one app and window,
// init() goes back to the home screen before each. Failure messages mostly list the object names
// on screen.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

namespace {

constexpr int patience = 20000; // a loaded machine may take this long to show a change

// Russian names, so that what the user typed never reads as an English text.
const char *const recipeName = "Борщ";
const char *const categoryName = "Супы";

// Built for each request, because the links carry the server's address with its port, which exists
// only once the server runs.
QByteArray feed(const LocalHttpServer &server)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Local kitchen</title>"
           "<item><title>Leek soup</title><link>" + server.url(QStringLiteral("/leek-soup")).toString().toUtf8() +
           "</link><pubDate>Mon, 28 Dec 2026 10:00:00 GMT</pubDate></item>"
           "<item><title>Plum cake</title><link>" + server.url(QStringLiteral("/plum-cake")).toString().toUtf8() +
           "</link><pubDate>Sun, 27 Dec 2026 10:00:00 GMT</pubDate></item></channel></rss>";
}

QString typeName(const QObject *object)
{
    // For a type defined in QML, the class name carries a generated suffix after the type's name.
    // Callers therefore compare only its beginning.
    return QString::fromLatin1(object->metaObject()->className());
}

bool shows(const QQuickItem *item)
{
    // isVisible() already takes the parents into account, but opacity() is the item's own value. A
    // child of a transparent item still reports 1.0, so collect() has to stop at the parent.
    return item->isVisible() && item->opacity() > 0.0;
}

// Visits depth first, each parent before its children, and leaves out a hidden child with
// everything below it. The starting item itself is not visited.
void collect(QQuickItem *under, const std::function<void(QQuickItem *)> &visit)
{
    for (QQuickItem *child : under->childItems()) {
        if (!shows(child))
            continue;
        visit(child);
        collect(child, visit);
    }
}

} // namespace

class LinkScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<HearthwiseApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Belongs to the engine as its root object and goes when cleanupTestCase() resets m_engine.
    QQuickWindow *m_window = nullptr;
    // Both ids are set by fillStore() and put into the links by filled().
    QString m_recipeId;
    QString m_categoryId;

    QQuickItem *top() const
    {
        // Climbs to the item that has no parent, so that a search is not limited to the content
        // item's own subtree.
        QQuickItem *item = m_window->contentItem();
        while (item->parentItem())
            item = item->parentItem();
        return item;
    }
    QQuickItem *item(const QString &name) const
    {
        // The walk goes on after a match, but "!found" keeps the first one in tree order. Null
        // means that no shown item has the name, even if a hidden one does.
        QQuickItem *found = nullptr;
        collect(top(), [&](QQuickItem *candidate) {
            if (!found && candidate->objectName() == name)
                found = candidate;
        });
        return found;
    }
    // The stand-in page of a destination without a screen, wherever it shows.
    bool showsPlaceholder() const
    {
        bool found = false;
        collect(top(), [&](QQuickItem *candidate) {
            found = found || typeName(candidate).startsWith(u"PlaceholderPage");
        });
        return found;
    }
    QString onScreen() const
    {
        QStringList names;
        collect(top(), [&](QQuickItem *candidate) {
            if (!candidate->objectName().isEmpty())
                names << candidate->objectName();
        });
        return names.join(u' ');
    }
    NavigationModel &navigation() { return m_app->navigationModel(); }
    QString filled(QString link) const
    {
        // Works on its own copy of the link. "tab=all&recipeID=<recipe>" gets the stored recipe's
        // id, and a link without placeholders comes back unchanged.
        return link.replace(QStringLiteral("<recipe>"), m_recipeId).replace(QStringLiteral("<category>"), m_categoryId);
    }
    // Waits for the screen and for it to stop moving (pages slide in).
    // Taps Back until the destination shows its first page. A tap during a page's slide
    // is lost, so each Back is tapped until its page has gone.
    void goBackToTheRoot()
    {
        // The limit of 20 rounds keeps a page that never closes from holding the test forever.
        // Callers check for themselves that the page is gone.
        for (int taps = 0; taps < 20; ++taps) {
            // When neither button is shown, the name falls to "recipeListBack", item() finds
            // nothing and the loop ends: this is the first page.
            const QString name = item(QStringLiteral("backButton")) ? QStringLiteral("backButton")
                                                                   : QStringLiteral("recipeListBack");
            QPointer<QQuickItem> back = item(name);
            if (!back)
                break;
            // The button may go away with its page while settled() waits. The round is then given
            // up and the next one looks for whichever button shows now.
            back = settled(name);
            if (!back)
                continue;
            // mouseClick() expects a position in the window, which is what the scene coordinates
            // of the button's centre give.
            const QPointF centre = back->mapToScene(QPointF(back->width() / 2, back->height() / 2));
            QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
            // The tap has worked when the old button was deleted, is hidden, or has given its name
            // to another item, such as the Back button of the page below. If nothing changes
            // within 5 seconds (20000 / 4), the result is ignored and the next round taps again.
            static_cast<void>(QTest::qWaitFor([&] { return !back || !back->isVisible() || item(name) != back; },
                                              patience / 4));
        }
    }

    // Waits for a shown item of that name, then up to 2 seconds for it to come to rest. Returns
    // null if it never appears or is destroyed during the wait. An item that still moves after the
    // 2 seconds is returned all the same.
    QQuickItem *settled(const QString &name)
    {
        QQuickItem *target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = item(name)) != nullptr; }, patience))
            return nullptr;
        // A stack ignores taps while a page moves in or out, and the page that leaves
        // it goes with all it holds.
        QPointer<QQuickItem> found(target);
        // Looks for a true "busy" property on the item and on each of its parents, as a StackView
        // has during a transition. Items without that property yield an invalid value, which reads
        // as false.
        const auto moving = [&found] {
            for (QQuickItem *up = found; up; up = up->parentItem())
                if (up->property("busy").toBool())
                    return true;
            return false;
        };
        // Rest means the same position in two polls in a row with nothing busy. An item at (0, 0)
        // differs from this start value at the first poll and can pass at the second.
        QPointF last(-1, -1);
        static_cast<void>(QTest::qWaitFor([&] {
            // Ends the wait early when the item was destroyed; the guarded pointer is then
            // returned as null.
            if (!found)
                return true;
            const QPointF now = found->mapToScene(QPointF(0, 0));
            const bool still = now == last && !moving();
            last = now;
            return still;
        }, 2000));
        return found;
    }
    // The checks in here return from this function only, not from its caller. That does no harm as
    // long as initTestCase() calls it last.
    void fillStore()
    {
        CoreDataService *store = m_app->delegate().store();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        RecipeCategory category(QUuid::createUuid(), QString::fromUtf8(categoryName), 0xEA8D32,
                                RecipeCategory::ImageKind::systemImage(QStringLiteral("fork.knife")), false, 0);
        Recipe recipe;
        recipe.id = QUuid::createUuid();
        recipe.created = now;
        recipe.modified = now;
        recipe.name = QString::fromUtf8(recipeName);
        recipe.cookingTime = 90 * 60;
        recipe.ingredientSectionList = {Recipe::IngredientSection(std::nullopt, {Recipe::IngredientSection::Ingredient(
                                            QString::fromUtf8("2 свёклы"))})};
        // Two steps, because one of the links asks for step 2.
        recipe.instructions = {Recipe::Instruction(false, std::nullopt, QString::fromUtf8("Сварить бульон.")),
                               Recipe::Instruction(false, std::nullopt, QString::fromUtf8("Варить 20 минут."))};
        recipe.categoryList = {category};
        // Lets the recipe belong to the favourites, which two of the link rows open.
        recipe.isFavorite = true;
        CategoryDelta delta;
        // The store does not know this category yet, so it is passed as created, besides being
        // named in the recipe.
        delta.created = {category};
        // Stays empty until the callback reports, so the wait polls for a value first and only
        // then is the result compared.
        std::optional<CoreDataService::WriteOutcome> outcome;
        store->saveRecipe(recipe, delta, [&](CoreDataService::WriteOutcome result) { outcome = result; });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), patience);
        QCOMPARE(*outcome, CoreDataService::WriteOutcome::saved);
        m_recipeId = UuidText::toText(recipe.id);
        m_categoryId = UuidText::toText(category.id);
    }

private slots:
    void initTestCase()
    {
        // The handler reaches the server through the member, because the feed needs its address.
        // The member is set by the time a request arrives. Any other path, the articles of the
        // feed included, answers 404.
        m_server = std::make_unique<LocalHttpServer>([this](const LocalHttpServer::Request &request) {
            if (request.path == "/feed.xml")
                return LocalHttpServer::text(feed(*m_server), "application/rss+xml");
            return LocalHttpServer::text("gone", "text/plain", 404);
        });
        // Discover reads its feeds from here; every language gets the local one.
        const QByteArray feedUrl = m_server->url(QStringLiteral("/feed.xml")).toString().toUtf8();
        const QByteArray remote = "{\"setting_discover_feed_url_list\": {\"en\": [\"" + feedUrl + "\"], \"ru\": [\"" +
                                  feedUrl + "\"]}}";
        // Creates the folder first, as it may not exist before the app has run.
        QVERIFY(QDir().mkpath(QFileInfo(LocalRemoteConfigClient::defaultFilePath()).path()));
        // An empty result means success; otherwise it holds the error text, which the next check
        // prints.
        const std::optional<QString> written = AtomicFile::replace(LocalRemoteConfigClient::defaultFilePath(), remote);
        QVERIFY2(!written, qPrintable(written.value_or(QString())));

        // Both are cleared before launch(), so that neither screen comes up in place of the home
        // screen the rows start from.
        AppEnvironment::needShowWelcome().setValue(false);
        AppEnvironment::needShowWhatsNewInCurrentVersion().setValue(false);
        m_app = std::make_unique<HearthwiseApp>(RootNavigation::Idiom::phone);
        m_app->launch();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = MainWindow::load(*m_app, *m_engine, patience);
        QVERIFY2(m_window, "the app's window did not load, show or leave its splash");
        fillStore();
    }

    void cleanupTestCase()
    {
        // The engine goes first, because its QML objects use the app's. The app pointer may be
        // null when initTestCase() stopped early. The server stays until the fixture itself is
        // destroyed.
        m_engine.reset();
        if (m_app)
            m_app->terminate();
        m_app.reset();
    }

    // Each row starts on the home screen with nothing pushed and no sheet.
    void init()
    {
        NavigationModel &model = navigation();
        model.setFeaturedModal(std::nullopt);
        model.setNewRecipe(std::nullopt);
        model.setCategoryRecipe(std::nullopt);
        model.setCategory(std::nullopt);
        model.setAllRecipe(std::nullopt);
        model.setFavoriteRecipe(std::nullopt);
        model.setSearchRecipe(std::nullopt);
        model.setRecipeStepIndex(std::nullopt);
        // Clearing a selection leaves what it pushed; the user goes back, and so does the test.
        for (const NavigationItem &destination : NavigationItem::allCases()) {
            // item() sees only what is shown, so a destination has to be selected before its Back
            // buttons can be found and tapped.
            model.select(destination);
            goBackToTheRoot();
            QVERIFY2(!item(QStringLiteral("recipeDetailPage")), qPrintable(onScreen()));
        }
        model.select(NavigationItem::featured);
        // Polled as a whole, since closing sheets and changing the destination may take a moment.
        // A row begins only when both sheets are gone and the home screen shows.
        QTRY_VERIFY2_WITH_TIMEOUT(!item(QStringLiteral("recipeEditorSheet")) && !item(QStringLiteral("profileSheet"))
                                      && item(QStringLiteral("featuredView")),
                                  qPrintable(onScreen()), patience);
    }

    void everyDestinationShowsItsScreen_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("screen");
        // What each destination shows first; a destination added to the navigation
        // without a row here fails below.
        const QHash<QString, QString> screens{{QStringLiteral("featured"), QStringLiteral("featuredView")},
                                              {QStringLiteral("all"), QStringLiteral("recipeListView")},
                                              {QStringLiteral("favorite"), QStringLiteral("recipeListView")},
                                              {QStringLiteral("search"), QStringLiteral("searchBar")},
                                              {QStringLiteral("discover"), QStringLiteral("discoverGrid")}};
        for (const NavigationItem &destination : NavigationItem::allCases()) {
            const QString raw = destination.rawValue();
            // value() gives an empty string for a destination missing from the table, and the test
            // refuses an empty screen name.
            QTest::newRow(qPrintable(raw)) << raw << screens.value(raw);
        }
    }
    void everyDestinationShowsItsScreen()
    {
        QFETCH(QString, destination);
        QFETCH(QString, screen);
        QVERIFY2(!screen.isEmpty(), "no screen is known for this destination");
        const std::optional<NavigationItem> item = NavigationItem::fromRawValue(destination);
        QVERIFY(item);
        navigation().select(*item);
        QVERIFY2(settled(screen), qPrintable(onScreen()));
        QVERIFY2(!showsPlaceholder(), qPrintable(onScreen()));
    }

    void everyLinkShowsItsScreen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title"); // a text the screen must show, or empty
        const QString recipe = QString::fromUtf8(recipeName);
        const QString category = QString::fromUtf8(categoryName);
        QTest::newRow("new recipe") << "savoro://newRecipe" << "recipeEditorSheet" << "";
        QTest::newRow("profile") << "savoro://profile" << "profilePage" << "";
        QTest::newRow("home") << "savoro://recipe?tab=featured" << "featuredView" << "";
        QTest::newRow("recipe from home") << "savoro://recipe?tab=featured&recipeID=<recipe>" << "recipeDetailPage"
                                          << recipe;
        QTest::newRow("category") << "savoro://recipe?tab=featured&categoryID=<category>" << "recipeListView"
                                  << category;
        QTest::newRow("recipe in a category")
            << "savoro://recipe?tab=featured&categoryID=<category>&recipeID=<recipe>&categoryOpenPoint=widget"
            << "recipeDetailPage" << recipe;
        QTest::newRow("all") << "savoro://recipe?tab=all" << "recipeListView" << "";
        QTest::newRow("recipe in all") << "savoro://recipe?tab=all&recipeID=<recipe>" << "recipeDetailPage" << recipe;
        QTest::newRow("recipe at a step") << "savoro://recipe?tab=all&recipeID=<recipe>&recipeStep=2"
                                          << "recipeDetailPage" << recipe;
        QTest::newRow("favourites") << "savoro://recipe?tab=favorite" << "recipeListView" << "";
        QTest::newRow("favourite recipe") << "savoro://recipe?tab=favorite&recipeID=<recipe>" << "recipeDetailPage"
                                          << recipe;
        QTest::newRow("search") << "savoro://recipe?tab=search" << "searchBar" << "";
        QTest::newRow("recipe from search") << "savoro://recipe?tab=search&recipeID=<recipe>" << "recipeDetailPage"
                                            << recipe;
        QTest::newRow("discover") << "savoro://recipe?tab=discover" << "discoverGrid" << "";
    }
    void everyLinkShowsItsScreen()
    {
        QFETCH(QString, link);
        QFETCH(QString, screen);
        QFETCH(QString, title);
        m_app->openURL(filled(link));
        QQuickItem *shown = settled(screen);
        QVERIFY2(shown, qPrintable(onScreen()));
        QVERIFY2(!showsPlaceholder(), qPrintable(onScreen()));
        if (!title.isEmpty()) {
            // The function is called again at each poll, because a text may arrive after its
            // screen shows. It looks below the named screen only, for an item whose "text" equals
            // the title exactly, so a page elsewhere in the window cannot satisfy it.
            QTRY_VERIFY2_WITH_TIMEOUT(
                [&] {
                    bool found = false;
                    collect(shown, [&](QQuickItem *candidate) {
                        found = found || candidate->property("text").toString() == title;
                    });
                    return found;
                }(),
                qPrintable(title), patience);
        }
    }

    // Coming back from a recipe that a link opened on the search tab clears the
    // selection, so the same link opens the recipe again.
    void aSearchLinkOpensTheRecipeEachTime()
    {
        const QString link = filled(QStringLiteral("savoro://recipe?tab=search&recipeID=<recipe>"));
        // The first round shows that the link works, the second that going back left nothing
        // behind that stops it from working again.
        for (int round = 0; round < 2; ++round) {
            m_app->openURL(link);
            QVERIFY2(settled(QStringLiteral("recipeDetailPage")), qPrintable(onScreen()));
            goBackToTheRoot();
            QVERIFY2(!item(QStringLiteral("recipeDetailPage")), qPrintable(onScreen()));
            // Waiting here makes sure the selection is empty before the next round sets the same
            // recipe.
            QTRY_VERIFY_WITH_TIMEOUT(!navigation().searchRecipe().has_value(), patience);
            QVERIFY2(settled(QStringLiteral("searchBar")), qPrintable(onScreen()));
        }
    }

    // In Russian, the main screens hold no English text of the tables.
    void mainScreensShowNoEnglish_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("screen");
        // Several rows wait for another item than the link table does for the same link:
        // "recipeList" instead of "recipeListView", "stepsList" instead of "recipeDetailPage". The
        // texts are searched once that item shows.
        QTest::newRow("home") << "savoro://recipe?tab=featured" << "featuredView";
        QTest::newRow("list") << "savoro://recipe?tab=all" << "recipeList";
        QTest::newRow("category") << "savoro://recipe?tab=featured&categoryID=<category>" << "recipeList";
        QTest::newRow("detail") << "savoro://recipe?tab=all&recipeID=<recipe>" << "stepsList";
        QTest::newRow("search") << "savoro://recipe?tab=search" << "searchBar";
        QTest::newRow("discover") << "savoro://recipe?tab=discover" << "discoverGrid";
        QTest::newRow("profile") << "savoro://profile" << "profilePage";
        QTest::newRow("editor") << "savoro://newRecipe" << "name";
    }
    void mainScreensShowNoEnglish()
    {
        // When the app runs in English, English texts are what it should show, so the search would
        // tell nothing.
        if (EnglishOnScreen::textsAreEnglish())
            QSKIP("the app's texts are in English");
        QFETCH(QString, link);
        QFETCH(QString, screen);
        // With an empty list of texts the search could find nothing, and every row would pass
        // without having checked a thing.
        QVERIFY(!EnglishOnScreen::englishOnlyTexts().isEmpty());
        m_app->openURL(filled(link));
        QVERIFY2(settled(screen), qPrintable(onScreen()));
        // Searches from the top of the window, not just below the awaited item, so texts around
        // the screen are checked as well.
        const QStringList found = EnglishOnScreen::find(top());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(LinkScreens)
#include "tst_LinkScreens.moc"
