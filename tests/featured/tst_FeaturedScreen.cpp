// The home screen offscreen over a real store: the collection or the empty state,
// the edit mode with its switch, moving and deleting, the add menu, each sheet of
// the navigation model and the launch sheets, found by their objectNames.

#include "FeaturedFixture.h"
#include "../ui/QmlScene.h"

#include "App/AppScene.h"
#include "App/SplashGate.h"
#include "Coding/UuidText.h"
#include "Dependencies/DependencyStorage.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Environment/AppEnvironment.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QTest>

#define STACK_NAME "featuredStack"

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

using namespace StoreFixture;

class tst_FeaturedScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<FeaturedFixture> m_fixture;
    std::unique_ptr<NavigationModel> m_navigation;
    std::unique_ptr<SplashGate> m_gate;
    std::unique_ptr<RootNavigation> m_root;
    std::unique_ptr<AppScene> m_scene;
    std::unique_ptr<QmlScene> m_qml;
    QList<RecipeCategory> m_categories;

    // The stored collection: three categories (the second hidden, the third empty),
    // `moreCategories` empty ones after them and, if `withRecipes`, four recipes filed
    // in the first; the screen in a phone's window, or in a tablet's for `pad`.
    bool prepare(bool withRecipes, RootNavigation::Idiom idiom = RootNavigation::Idiom::phone, int moreCategories = 0)
    {
        m_fixture = std::make_unique<FeaturedFixture>();
        if (!m_fixture->isReady())
            return false;
        m_fixture->appSettings->setHideEmptyCategories(false);
        m_categories = {category(QStringLiteral("Soups")), category(QStringLiteral("Secret")),
                        category(QStringLiteral("Bare"))};
        m_categories[1].isHidden = true;
        for (int i = 0; i < moreCategories; ++i)
            m_categories << category(QStringLiteral("More %1").arg(i));
        QList<Recipe> recipes;
        for (int day = 0; withRecipes && day < 4; ++day) {
            recipes << recipe(QStringLiteral("Recipe %1").arg(day), day);
            recipes.last().categoryList = {m_categories.first(), m_categories[1]};
        }
        if (!write(*m_fixture->store, [&](SqliteDatabase &db) { return insert(db, m_categories, recipes); }))
            return false;
        auto storage = std::make_shared<DependencyStorage>();
        storage->store(m_fixture->store);
        storage->store(m_fixture->appSettings);
        storage->store(m_fixture->categories);
        storage->store(m_fixture->settingsService);
        MainDependenciesResolver::instance().setResolver(storage);
        m_navigation = std::make_unique<NavigationModel>();
        m_gate = std::make_unique<SplashGate>();
        m_root = std::make_unique<RootNavigation>(idiom);
        m_scene = std::make_unique<AppScene>(m_gate.get(), m_navigation.get(), m_root.get(), true);
        AppScene::setInstance(m_scene.get());
        m_qml = std::make_unique<QmlScene>();
        const QByteArray page = idiom == RootNavigation::Idiom::pad
                                    ? "FeaturedPage { width: 860; height: 820; title: \"Savoro\" }"
                                    : "FeaturedPage { width: 420; height: 860; title: \"Savoro\" }";
        if (!m_qml->load("import QtQuick\nimport Hearthwise\n" + page))
            return false;
        // Taps land where the rows are once the collection has been laid out.
        const QString settled = withRecipes ? UuidText::toText(m_categories.first().id) : QStringLiteral("noRecipesHint");
        return QTest::qWaitFor([&] { return shown(settled) != nullptr; }, 5000);
    }

    // Searched in the visual tree from the window's root, so that rows a repeater
    // made and the content of open popups are found too.
    static QQuickItem *find(QQuickItem *under, const QString &name)
    {
        // A page hidden under the top of a stack may hold the same names: only items
        // on screen count.
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    // The first platform symbol under `under`.
    static QQuickItem *symbolIn(QQuickItem *under)
    {
        for (QQuickItem *child : under->childItems()) {
            if (child->inherits("QQuickImage") && child->property("systemName").isValid())
                return child;
            if (QQuickItem *found = symbolIn(child))
                return found;
        }
        return nullptr;
    }
    QQuickItem *item(const QString &name) const
    {
        QQuickItem *top = m_qml->window()->contentItem();
        while (top->parentItem())
            top = top->parentItem();
        return find(top, name);
    }
    QQuickItem *shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible() ? found : nullptr;
    }
    // The item once it is shown, no page is sliding in and the layout has stopped
    // moving it and everything around it. Its own place is not enough: the Edit
    // button and the hide-empty switch stand at the top of their sections from the
    // start, while the rows below them are still stacked there until the sections
    // are laid out, and a tap then opens a category or moves a row instead.
    QQuickItem *settled(const QString &name)
    {
        QQuickItem *target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = shown(name)) != nullptr; }, 20000))
            return nullptr;
        // A sheet that is opening stands still for a frame or two before it slides:
        // wait until it is fully up.
        QObject *sheet = m_qml->root()->findChild<QObject *>(QStringLiteral("formSheetPlatformSheet"));
        (void)QTest::qWaitFor([&] {
            const qreal position = sheet ? sheet->property("position").toReal() : 0;
            return !sheet || !sheet->property("visible").toBool() || qFuzzyCompare(position, 1.0);
        }, 5000);
        // A tablet's card slides up to the middle of the screen.
        (void)QTest::qWaitFor([&] {
            QQuickItem *card = shown(QStringLiteral("formSheetCard"));
            return !card || qFuzzyCompare(card->y(), (card->parentItem()->height() - card->height()) / 2);
        }, 20000);
        QPointF last(-1, -1);
        (void)QTest::qWaitFor([&] {
            QQuickItem *stack = shown(QStringLiteral(STACK_NAME));
            const QPointF now = target->mapToScene(QPointF(0, 0));
            const bool still = now == last && !(stack && stack->property("busy").toBool()) && !m_qml->layoutPending();
            last = now;
            return still;
        }, 20000);
        return target;
    }
    bool click(const QString &name)
    {
        QQuickItem *target = settled(name);
        if (!target)
            return false;
        m_qml->click(target);
        return true;
    }
    QString id(int i) const { return UuidText::toText(m_categories.at(i).id); }
    QStringList storedNames() const
    {
        auto read = await<QList<RecipeCategory>>([&](auto done) { m_fixture->store->loadAllCategoryList(done); });
        QStringList names;
        for (const RecipeCategory &category : read.value_or(QList<RecipeCategory>()))
            if (!category.isStatic())
                names << category.name;
        return names;
    }

private slots:
    void init()
    {
        AppEnvironment::needShowWelcome().setValue(false);
        AppEnvironment::needShowWhatsNewInCurrentVersion().setValue(false);
    }
    void cleanup()
    {
        m_qml.reset();
        m_scene.reset();
    }

    void emptyStateWithoutRecipes()
    {
        QVERIFY2(prepare(false), qPrintable(m_qml ? m_qml->errors() : QString()));
        QTRY_VERIFY(shown("featuredEmptyState"));
        QVERIFY(shown("noRecipesHint"));
        QVERIFY(!shown("featuredCollection"));
        QVERIFY(!shown("editCategoriesButton"));
    }

    void collectionShowsVisibleCategoriesAndTiles()
    {
        QVERIFY(prepare(true));
        QTRY_VERIFY(shown("featuredCollection"));
        QTRY_VERIFY(shown(id(0)));
        QVERIFY(shown(id(2)));
        QVERIFY(!item(id(1)));
        QVERIFY(shown("newRecipesGrid"));
        QTRY_VERIFY(shown("expandButton")); // four recipes: "See all" is offered
    }

    void editModeShowsEverythingAndHidesEmpty()
    {
        QVERIFY(prepare(true));
        QVERIFY(click("editCategoriesButton"));
        QTRY_VERIFY(shown(id(1)));
        QVERIFY(shown("hideEmptyCategories"));
        QVERIFY(shown("addCategoryButton"));
        QVERIFY(shown("editCategory-" + id(0)));
        // The edit button's symbol keeps its size in the middle of the row-high tap
        // area instead of being stretched over it.
        QQuickItem *editButton = settled("editCategory-" + id(0));
        QQuickItem *symbol = symbolIn(editButton);
        QVERIFY(symbol);
        QCOMPARE(symbol->width(), 24.0);
        QCOMPARE(symbol->height(), 24.0);
        QCOMPARE(symbol->mapToItem(editButton, QPointF(12, 12)), QPointF(editButton->width() / 2, editButton->height() / 2));

        QVERIFY(click("hideEmptyCategories"));
        QTRY_VERIFY(m_fixture->appSettings->hideEmptyCategories());
        QVERIFY(shown(id(2))); // edit mode still lists it
        QVERIFY(click("editCategoriesButton"));
        QTRY_VERIFY(!item(id(2)));
        QVERIFY(!item(id(1)));
        QVERIFY(shown(id(0)));
        QVERIFY(!shown("hideEmptyCategories"));
    }

    // More categories than the screen holds: the rows below it are made as they
    // scroll into view, with their names and counts.
    void rowsBelowTheScreenAppearWhenScrolledTo()
    {
        QVERIFY(prepare(true, RootNavigation::Idiom::phone, 30));
        const QString last = UuidText::toText(m_categories.last().id);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = shown(last)) != nullptr);
        QVERIFY(!find(row, QStringLiteral("recipeCount")));
        QVERIFY(find(shown(id(0)), QStringLiteral("recipeCount")));

        QQuickItem *collection = shown(QStringLiteral("featuredCollection"));
        QVERIFY(collection);
        QTRY_VERIFY(collection->property("contentHeight").toReal() > collection->height());
        collection->setProperty("contentY", collection->property("contentHeight").toReal() - collection->height());
        QTRY_VERIFY(find(row, QStringLiteral("recipeCount")));
        QCOMPARE(find(row, QStringLiteral("recipeCount"))->property("text").toString(), QStringLiteral("0"));
        QCOMPARE(find(row, QStringLiteral("categoryName"))->property("text").toString(), QStringLiteral("More 29"));
    }

    // A user category's context menu (press and hold) opens its editor.
    void contextMenuEditsACategory()
    {
        QVERIFY(prepare(true));
        QQuickItem *row = settled(id(0));
        QVERIFY(row);
        const QPoint centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        QTest::mousePress(m_qml->window(), Qt::LeftButton, {}, centre);
        QTRY_VERIFY_WITH_TIMEOUT(shown("contextEdit"), 20000);
        QTest::mouseRelease(m_qml->window(), Qt::LeftButton, {}, centre);
        QVERIFY(click("contextEdit"));
        QTRY_COMPARE(m_navigation->featuredModalName(), QStringLiteral("editCategory"));
        QVERIFY(m_navigation->featuredModal()->category);
        QCOMPARE(m_navigation->featuredModal()->category->id, m_categories.first().id);
    }

    void dragMovesACategory()
    {
        QVERIFY(prepare(true));
        QVERIFY(click("editCategoriesButton"));
        QQuickItem *handle = settled("moveCategory-" + id(0));
        QVERIFY(handle);
        const QPoint start = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(m_qml->window(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(m_qml->window(), start + QPoint(0, step * 10));
        QTest::mouseRelease(m_qml->window(), Qt::LeftButton, {}, start + QPoint(0, 120));
        QTRY_COMPARE(storedNames(), (QStringList{"Secret", "Bare", "Soups"}));
    }

    void deleteAsksFirst()
    {
        QVERIFY(prepare(true));
        QVERIFY(click("editCategoriesButton"));
        QVERIFY(click("deleteCategory-" + id(2)));
        QTRY_VERIFY(shown("featuredAlertContent"));
        // The alert's two buttons side by side once its layout has run.
        QTRY_VERIFY(item("alertCancel")->x() != item("alertDelete")->x());
        QVERIFY(click("alertCancel"));
        QTRY_VERIFY(!shown("featuredAlertContent"));
        QCOMPARE(storedNames(), (QStringList{"Soups", "Secret", "Bare"}));

        QVERIFY(click("deleteCategory-" + id(2)));
        QTRY_VERIFY(shown("featuredAlertContent"));
        QTRY_VERIFY(item("alertCancel")->x() != item("alertDelete")->x());
        QVERIFY(click("alertDelete"));
        QTRY_COMPARE(storedNames(), (QStringList{"Soups", "Secret"}));
        QTRY_VERIFY(!item(id(2)));
    }

    void sheets_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("modal");
        QTest::addColumn<QString>("sheet");

        QTest::newRow("profile") << QStringList{"profileButton"} << "profile" << "profileSheet";
        QTest::newRow("add by hand") << QStringList{"addRecipe", "addRecipeManual"} << "addRecipe" << "recipeEditorSheet";
        QTest::newRow("add from a link") << QStringList{"addRecipe", "addRecipeUrl"} << "addRecipe" << "recipeEditorSheet";
        QTest::newRow("new category") << QStringList{"editCategoriesButton", "addCategoryButton"} << "editCategory"
                                      << "categoryEditorSheet";
    }

    void sheets()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, modal);
        QFETCH(QString, sheet);
        QVERIFY(prepare(true));
        QGuiApplication::clipboard()->setText(QStringLiteral("  https://cook.example/soup\n"));
        AppEnvironment::needShowWhatsNewInCurrentVersion().setValue(true);
        for (const QString &name : clicks)
            QVERIFY2(click(name), qPrintable(name));
        QTRY_COMPARE(m_navigation->featuredModalName(), modal);
        QTRY_VERIFY(shown(sheet));
        if (QTest::currentDataTag() == QByteArray("add from a link")) {
            const auto *url = std::get_if<AddRecipeStrategy::Url>(&m_navigation->featuredModal()->strategy.value);
            QVERIFY(url);
            QCOMPARE(url->url, QUrl(QStringLiteral("https://cook.example/soup")));
        }
        // Closing any sheet spends the launch flags.
        m_navigation->clearFeaturedModal();
        QTRY_VERIFY(!item(sheet));
        QCOMPARE(AppEnvironment::needShowWhatsNewInCurrentVersion().value(), std::optional<bool>(false));
    }

    void categorySheetCreatesAndEdits_data()
    {
        QTest::addColumn<QString>("idiom");
        // The phone's sheet and the tablet's card are closed by different means.
        QTest::newRow("phone") << "phone";
        QTest::newRow("pad") << "pad";
    }
    void categorySheetCreatesAndEdits()
    {
        QFETCH(QString, idiom);
        QVERIFY(prepare(true, *RootNavigation::idiomNamed(idiom)));
        const auto type = [&](const QString &text) {
            for (QChar character : text)
                QTest::keyClick(m_qml->window(), character.toLatin1());
        };
        // A new category: name and colour in the sheet, stored after Done and shown.
        QVERIFY(click("editCategoriesButton"));
        QVERIFY(click("addCategoryButton"));
        QTRY_VERIFY(shown("categoryEditorSheet"));
        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = shown("categoryNameField")) && field->hasActiveFocus());
        type(QStringLiteral("Stews"));
        QVERIFY(click("categoryColor_EA8D32"));
        QVERIFY(click("categoryEditDone"));
        QTRY_VERIFY(!item("categoryEditorSheet"));
        // A new category goes first.
        QTRY_COMPARE(storedNames(), (QStringList{"Stews", "Soups", "Secret", "Bare"}));
        const auto stored = await<QList<RecipeCategory>>([&](auto done) { m_fixture->store->loadAllCategoryList(done); });
        QVERIFY(stored);
        const auto stews = std::find_if(stored->cbegin(), stored->cend(), [](const auto &c) { return c.name == u"Stews"; });
        QCOMPARE(stews->colorHex, quint64(0xEA8D32));
        QTRY_VERIFY(shown(UuidText::toText(stews->id)));

        // Editing a category renames it in place: same id, its recipes kept.
        QVERIFY(click("editCategory-" + id(0)));
        QTRY_VERIFY(shown("categoryEditorSheet"));
        QVERIFY(click("categoryNameField"));
        QTRY_VERIFY((field = shown("categoryNameField")) && field->hasActiveFocus());
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("Soups"));
        QTest::keyClick(m_qml->window(), Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Broths"));
        QVERIFY(click("categoryEditDone"));
        QTRY_VERIFY(!item("categoryEditorSheet"));
        QTRY_COMPARE(storedNames(), (QStringList{"Stews", "Broths", "Secret", "Bare"}));
        const auto renamed = await<QList<RecipeCategory>>([&](auto done) { m_fixture->store->loadAllCategoryList(done); });
        const auto broths = std::find_if(renamed->cbegin(), renamed->cend(), [](const auto &c) { return c.name == u"Broths"; });
        QCOMPARE(broths->id, m_categories.first().id);
        const auto filed = await<QList<Recipe>>([&](auto done) {
            m_fixture->store->loadRecipeList(*broths, Sort(Sort::Kind::name, true), 0, RecipeLoadStrategy::fields, done);
        });
        QCOMPARE(filed.value_or(QList<Recipe>()).size(), 4);
    }

    void unusableClipboardAlerts()
    {
        QVERIFY(prepare(true));
        QGuiApplication::clipboard()->setText(QStringLiteral("javascript:alert(1)"));
        QVERIFY(click("addRecipe"));
        QVERIFY(click("addRecipeUrl"));
        QTRY_VERIFY(shown("featuredAlertContent"));
        QVERIFY(!m_navigation->featuredModal());
        QVERIFY(click("alertOk"));
        QTRY_VERIFY(!shown("featuredAlertContent"));
    }

    void welcomeOnFirstStart_data() { categorySheetCreatesAndEdits_data(); }
    void welcomeOnFirstStart()
    {
        QFETCH(QString, idiom);
        AppEnvironment::needShowWelcome().setValue(true);
        AppEnvironment::needShowWhatsNewInCurrentVersion().setValue(true);
        QVERIFY(prepare(false, *RootNavigation::idiomNamed(idiom)));
        QTRY_VERIFY(shown("whatsNewSheet"));
        QVERIFY(shown("greetingCard"));
        QVERIFY(m_navigation->featuredModal()->whatsNewVersion == std::nullopt);
        QVERIFY(click("continueButton"));
        QTRY_VERIFY(!item("whatsNewSheet"));
        QCOMPARE(AppEnvironment::needShowWelcome().value(), std::optional<bool>(false));
        QCOMPARE(AppEnvironment::needShowWhatsNewInCurrentVersion().value(), std::optional<bool>(false));
    }
};

QTEST_MAIN(tst_FeaturedScreen)
#include "tst_FeaturedScreen.moc"
