/*
 * Drives the search page as a user would, with clicks and key presses in a QML scene, and checks
 * both what the page shows and what the store then holds. Each test starts from a store with three
 * recipes and one category; the search model is built on that store and registered before the page
 * is loaded. Items are looked up by object name among the visible ones. Results, menus and sheets
 * appear with a delay, so most checks poll until their condition holds.
 */
#include "SearchFixture.h"

#include "../recipe/RecipeFixture.h"

#include "../ui/QmlScene.h"

#include "Lists/RecipeThumbnailProvider.h"
#include "Search/RecipeSearch.h"

#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QTest>

// Pulls the statically linked QML module into the test program; the "import Hearthwise" in init()
// depends on it.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

using namespace StoreFixture;
using namespace SearchFixture;

// The search screen offscreen over a real store: typing, a suggestion made a token, a
// result opened, and a deletion confirmed or cancelled.
class tst_SearchPage : public QObject
{
    Q_OBJECT

private:
    // The services the pages resolve (the detail page and the timers bar), registered.
    RecipeFixture m_services;
    std::unique_ptr<Search> m_search;
    std::unique_ptr<QmlScene> m_scene;
    // These values are made once, with the test object, and not once per test function. init()
    // therefore empties the store before it inserts them again.
    RecipeCategory m_soups = category(QStringLiteral("Soups"));
    Recipe m_leek = recipe(QStringLiteral("Leek soup"));
    Recipe m_chicken = recipe(QStringLiteral("Chicken soup"));
    Recipe m_pasta = recipe(QStringLiteral("Pasta with pasta sauce"));

    // Delegates of views and the items of popups have no object parent: walk the items.
    static QQuickItem *find(QQuickItem *root, const QString &name)
    {
        if (!root)
            return nullptr;
        // Visibility counts the parents too, so an item in a closed popup or a hidden page is
        // passed over. That is why a null result can stand for "not shown" in the tests.
        if (root->objectName() == name && root->isVisible())
            return root;
        // Depth first, and the first hit wins: for a name that several rows share, such as
        // "searchResultName", one row's item comes back.
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    QQuickItem *item(const QString &name) const
    {
        // Climbs to the topmost item before searching, so the walk is not limited to the page. The
        // result is null while nothing visible has the name, and callers look again after the page
        // changes.
        QQuickItem *top = m_scene->window()->contentItem();
        while (top->parentItem())
            top = top->parentItem();
        return find(top, name);
    }

    void type(const QString &text)
    {
        QQuickItem *field = item(QStringLiteral("searchField"));
        QVERIFY(field);
        // Key presses go to the window and from there to the item with active focus, so the field
        // must have it before the first key. Characters are sent as Latin-1, which limits the text
        // to that range.
        m_scene->click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        for (const QChar c : text)
            QTest::keyClick(m_scene->window(), c.toLatin1());
    }

    QQuickItem *stack() const { return item(QStringLiteral("searchStack")); }

    // Wholly inside the window: a sheet that slides in is tapped once it is in place.
    bool inWindow(QQuickItem *target) const
    {
        // The window's rectangle is widened by one pixel on each side, so a target flush with the
        // edge still counts when its position is fractional.
        const QRectF rect = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
        return QRectF(QPointF(0, 0), QSizeF(m_scene->window()->size())).adjusted(-1, -1, 1, 1).contains(rect);
    }

private slots:
    void init()
    {
        QVERIFY(m_services.setUp(QDateTime::currentDateTimeUtc(), {}, QStringLiteral("SearchPage")));
        std::shared_ptr<CoreDataService> service = m_services.store;
        m_leek.categoryList = {m_soups};
        m_chicken.categoryList = {m_soups};
        m_pasta.ingredientSectionList = {section({QStringLiteral("200 g pasta"), QStringLiteral("1 onion")})};
        // The fixture's store file outlives a test function: start from an empty one.
        QVERIFY(write(*service, [&](SqliteDatabase &database) -> std::optional<SqliteError> {
            // Clearing and filling share one write: if the delete fails, its error is returned and
            // nothing is inserted.
            if (auto error = database.exec(QStringLiteral("DELETE FROM RecipeEntity; DELETE FROM CategoryEntity")))
                return error;
            return insert(database, {m_soups}, {m_leek, m_chicken, m_pasta});
        }));
        // The local pointer is empty after this move, so the code below reaches the store through
        // m_search->service.
        m_search = std::make_unique<Search>(std::move(service));
        // Passes a plain pointer; m_search keeps the model, and cleanup() must unset it before
        // m_search goes.
        RecipeSearch::setModel(m_search->model.get());
        m_scene = std::make_unique<QmlScene>();
        // The rows' pictures come from this test's store.
        std::shared_ptr<CoreDataService> store = m_search->service;
        // The engine takes ownership of the provider, hence the bare new. The lambda holds its own
        // share of the store, which keeps it alive as long as the provider may ask for it.
        m_scene->engine().addImageProvider(QLatin1String(RecipeThumbnailProvider::providerId),
            new RecipeThumbnailProvider([store] { return store; }));
        QVERIFY2(m_scene->load("import QtQuick\nimport Hearthwise\nSearchPage { width: 400; height: 700 }"),
            qPrintable(m_scene->errors()));
    }

    void cleanup()
    {
        // The order matters: the scene goes first because its page uses the model, then the
        // registered pointer is cleared, and only then are the model and the services taken down.
        m_scene.reset();
        RecipeSearch::setModel(nullptr);
        m_search.reset();
        m_services.tearDown();
    }

    void typeChooseASuggestionAndOpenAResult()
    {
        // The field stands out from the screen behind it.
        QCOMPARE_NE(item(QStringLiteral("searchFieldFill"))->property("color").value<QColor>(),
                    m_scene->root()->property("color").value<QColor>());
        type(QStringLiteral("sou"));
        QTRY_COMPARE(m_search->model->searchText(), QStringLiteral("sou"));
        QTRY_VERIFY(item(QStringLiteral("searchSuggestion_0")));
        // Both soups contain "sou" and the pasta does not. The names are expected in alphabetical
        // order, although the leek soup was inserted first.
        QTRY_COMPARE(m_search->resultNames(), (QStringList{"Chicken soup", "Leek soup"}));
        QQuickItem *name = nullptr;
        // The lookup is repeated inside the condition, since the row may not exist yet at the
        // first try.
        QTRY_VERIFY((name = item(QStringLiteral("searchResultName"))));
        QTRY_VERIFY(name->property("text").toString().contains(QLatin1String("<b>")));

        m_scene->click(item(QStringLiteral("searchSuggestion_0")));
        // Choosing the suggestion turns the typed text into a token: the token list gains the
        // category and the text becomes empty. The results below then rest on the category, which
        // both soups have.
        QTRY_COMPARE(m_search->model->searchTokenList(), QList<SearchToken>{categoryToken("Soups")});
        QCOMPARE(m_search->model->searchText(), QString());
        QTRY_VERIFY(item(QStringLiteral("searchToken_0")));
        QTRY_COMPARE(m_search->resultNames(), (QStringList{"Chicken soup", "Leek soup"}));
        QTRY_VERIFY(!item(QStringLiteral("searchSuggestion_0")));

        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = item(QStringLiteral("searchResult_0"))));
        m_scene->click(first);
        // Depth 2 is the search page with the opened recipe on top of it. Row 0 is the chicken
        // soup, the first name in the list above.
        QTRY_COMPARE(stack()->property("depth").toInt(), 2);
        QObject *detail = stack()->property("currentItem").value<QObject *>();
        QVERIFY(detail);
        QCOMPARE(detail->property("recipeId").toString(), UuidText::toText(m_chicken.id));
        QCOMPARE(detail->property("openPoint").toString(), QStringLiteral("appSearch"));
    }

    void ingredientLinesAreListedUnderTheName()
    {
        type(QStringLiteral("pasta"));
        QTRY_COMPARE(m_search->resultNames(), QStringList{"Pasta with pasta sauce"});
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = item(QStringLiteral("searchResultIngredient_0"))));
        // The color is read from the results model, so the check does not depend on a particular
        // highlight color.
        QCOMPARE(line->property("text").toString(), QStringLiteral("- 200 g <font color=\"")
                + m_search->model->results()->highlightColor().name() + QStringLiteral("\"><b>pasta</b></font>"));
        // "1 onion" does not contain the search text, so the recipe's second ingredient gets no
        // line.
        QVERIFY(!item(QStringLiteral("searchResultIngredient_1")));
    }

    void deleteAsksFirst()
    {
        type(QStringLiteral("leek"));
        QTRY_COMPARE(m_search->resultNames(), QStringList{"Leek soup"});
        QQuickItem *menuButton = nullptr;
        QTRY_VERIFY((menuButton = item(QStringLiteral("searchResultMenu_0"))));

        // Cancel deletes nothing.
        m_scene->click(menuButton);
        QQuickItem *entry = nullptr;
        QTRY_VERIFY((entry = item(QStringLiteral("searchResultDelete"))) && entry->isVisible());
        m_scene->click(entry);
        // The alert is looked up in the object tree, not with item(), because its "opened" and
        // "title" are properties of the object itself and it can be found before it is shown.
        QObject *alert = m_scene->root()->findChild<QObject *>(QStringLiteral("searchDeleteAlert"));
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("opened").toBool());
        QVERIFY(alert->property("title").toString().contains(QLatin1String("Leek soup")));
        m_scene->click(item(QStringLiteral("searchDeleteCancel")));
        // The alert must be gone before the menu button is clicked again, or it could still take
        // the click.
        QTRY_VERIFY(!alert->property("visible").toBool());
        QCOMPARE(m_search->service->numberOfAllRecipes(), 3);

        m_scene->click(menuButton);
        QTRY_VERIFY((entry = item(QStringLiteral("searchResultDelete"))) && entry->isVisible());
        m_scene->click(entry);
        QTRY_VERIFY(alert->property("opened").toBool());
        m_scene->click(item(QStringLiteral("searchDeleteConfirm")));
        QTRY_COMPARE(m_search->resultNames(), QStringList());
        // One of the three recipes from init() is gone; the count after Cancel was still 3.
        QCOMPARE(m_search->service->numberOfAllRecipes(), 2);
    }

    // The row's menu opens the categories sheet with the recipe's stored categories;
    // a tick and Done file the recipe, and the sheet closes.
    void theCategoriesSheetFilesTheRecipe()
    {
        type(QStringLiteral("pasta"));
        QTRY_COMPARE(m_search->resultNames(), QStringList{"Pasta with pasta sauce"});
        QQuickItem *menuButton = nullptr;
        QTRY_VERIFY((menuButton = item(QStringLiteral("searchResultMenu_0"))));
        m_scene->click(menuButton);
        QQuickItem *entry = nullptr;
        QTRY_VERIFY((entry = item(QStringLiteral("searchResultCategories"))) && entry->isVisible());
        m_scene->click(entry);
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY((sheet = item(QStringLiteral("editRecipeCategoriesSheet"))) && inWindow(sheet));
        const QString soups = UuidText::toText(m_soups.id);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = item(QStringLiteral("categoryRow_") + soups)));
        // The pasta recipe was stored without a category, so its row starts without a tick; the
        // click below has to add one.
        QVERIFY(!item(QStringLiteral("categoryCheck_") + soups));
        m_scene->click(row);
        QTRY_VERIFY(item(QStringLiteral("categoryCheck_") + soups));
        m_scene->click(item(QStringLiteral("editCategoriesDone")));
        QTRY_VERIFY(!item(QStringLiteral("editRecipeCategoriesSheet")));
        // Done closes the sheet without proof that the recipe is stored yet, so the store is
        // polled, with a longer limit than the usual five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(m_search->service->loadRecipe(m_pasta, RecipeLoadStrategy::full)->categoryList.size() == 1,
            20000);
        QCOMPARE(m_search->service->loadRecipe(m_pasta, RecipeLoadStrategy::full)->categoryList.first().id, m_soups.id);
    }

    // Pictures to look at, when asked for (under Xvfb):
    //   SAVORO_SCREENSHOT_DIR=/tmp QT_QPA_PLATFORM=xcb xvfb-run -a tst_SearchPage screenshots
    void screenshots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 760);
        QTest::newRow("pad") << QSize(1000, 760);
    }

    void screenshots()
    {
        QFETCH(QSize, size);
        const QString folder = qEnvironmentVariable("SAVORO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set SAVORO_SCREENSHOT_DIR to take the pictures");
        QList<Recipe> more;
        // Three of these names contain "pas"; "Tomato soup" is found through its ingredient lines
        // alone. With the recipe from init() that makes five possible results, and the wait below
        // asks for at least four.
        for (const QString &name : {QStringLiteral("Pasta e fagioli"), QStringLiteral("Spinach pasta bake"),
                 QStringLiteral("Pastel de nata"), QStringLiteral("Tomato soup")}) {
            Recipe extra = recipe(name);
            extra.cookingTime = 1800;
            extra.ingredientSectionList = {section({QStringLiteral("250 g pasta"), QStringLiteral("2 cloves garlic"),
                QStringLiteral("Pasta water")})};
            more << extra;
        }
        // Gives "pas" a category to suggest, which the wait for "searchSuggestion_0" needs.
        const RecipeCategory pastaDishes = category(QStringLiteral("Pasta dishes"));
        QVERIFY(write(*m_search->service, [&](SqliteDatabase &database) { return insert(database, {pastaDishes}, more); }));
        m_scene->window()->resize(size);
        // The page was loaded with a fixed size of 400 by 700, so resizing the window alone would
        // not change its layout.
        m_scene->root()->setProperty("width", size.width());
        m_scene->root()->setProperty("height", size.height());
        type(QStringLiteral("pas"));
        QTRY_VERIFY(m_search->model->recipeViewModelList().size() >= 4);
        QTRY_VERIFY(item(QStringLiteral("searchSuggestion_0")));
        QTest::qWait(300); // the pictures decode off the main thread
        // The row's tag keeps the sizes apart, as in "search-phone.png" and "search-pad.png".
        const QString path = folder + QStringLiteral("/search-") + QString::fromLatin1(QTest::currentDataTag())
            + QStringLiteral(".png");
        QVERIFY(m_scene->window()->grabWindow().save(path));

        m_scene->click(item(QStringLiteral("searchResultMenu_0")));
        QQuickItem *entry = nullptr;
        QTRY_VERIFY((entry = item(QStringLiteral("searchResultCategories"))) && entry->isVisible());
        m_scene->click(entry);
        QQuickItem *sheet = nullptr;
        // Waiting until the sheet is wholly in the window keeps the picture from being taken while
        // it slides in.
        QTRY_VERIFY((sheet = item(QStringLiteral("editRecipeCategoriesSheet"))) && inWindow(sheet));
        QVERIFY(m_scene->window()->grabWindow().save(folder + QStringLiteral("/search-categories-")
            + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png")));
        m_scene->click(item(QStringLiteral("editCategoriesCancel")));
    }
};

QTEST_MAIN(tst_SearchPage)
#include "tst_SearchPage.moc"
