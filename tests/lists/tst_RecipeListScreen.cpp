#include "../store/StoreFixture.h"
#include "../store/StoreWrites.h"
#include "../ui/QmlScene.h"
#include "VisualItems.h"

#include "App/AppScene.h"
#include "Lists/RecipeListViewModel.h"
#include "Lists/RecipeThumbnailProvider.h"
#include "Navigation/NavigationModel.h"
#include "Recipe/IdleTimer.h"

#include "Coding/UuidText.h"
#include "Dependencies/DependencyStorage.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Notifications/FakeNotificationPresenter.h"
#include "Notifications/UserNotificationCenter.h"
#include "Settings/UserDefaults.h"
#include "Timers/CookingIntervalFinder.h"
#include "Timers/ManualClock.h"
#include "Timers/Ticker.h"
#include "Timers/TimerService.h"

#include <QDBusConnection>

#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

using namespace StoreFixture;

// The list screen offscreen: a category's list pushed on a stack, driven through its
// controls by objectName against a real store.
class tst_RecipeListScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensACategorysListAndUsesItsActions();
    void anEmptyCategoryShowsItsHint();
    void aSelectedRecipeIsPushedAndClearedOnReturn();
    void theContextMenuRunsTheRowActions();
    void runningTimersShowAboveTheRows();
    void theRowsMakeOneCard();

private:
    bool load(const QString &categoryId);
    QQuickItem *find(const QString &objectName) const;
    void swipeOpen(QQuickItem *row, bool full = false);
    void click(const QString &objectName);
    void activate(const QString &objectName);

    std::shared_ptr<CoreDataService> m_service;
    int m_storeNumber = 0;
    // What the recipe detail page resolves when a row pushes it.
    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<Ticker> m_ticker;
    std::shared_ptr<FakeNotificationPresenter> m_presenter;
    std::shared_ptr<UserNotificationCenter> m_notifications;
    std::shared_ptr<TimerService> m_timers;
    std::shared_ptr<IdleTimer> m_idleTimer;
    std::unique_ptr<NavigationModel> m_navigation;
    std::unique_ptr<AppScene> m_scene;
    std::unique_ptr<QmlScene> m_qml;
    RecipeCategory m_soups;
    Recipe m_broth;
    Recipe m_chowder;
};

void tst_RecipeListScreen::init()
{
    // A store file of its own per test, as the app has one: an in-memory store shares
    // its tables' locks between connections, so under load a row action's write could
    // fail on a lock that the screen's own reads held.
    m_service = loadedService(AppTarget::tests, false, QStringLiteral("ListScreen%1").arg(++m_storeNumber));
    QVERIFY(m_service);
    auto storage = std::make_shared<DependencyStorage>();
    storage->store(m_service);
    m_defaults = std::make_shared<UserDefaults>(QStringLiteral("list-screen-tests"));
    m_clock = std::make_shared<ManualClock>(QDateTime::currentDateTimeUtc());
    m_ticker = std::make_shared<Ticker>(m_clock.get());
    m_presenter = std::make_shared<FakeNotificationPresenter>();
    m_notifications = std::make_shared<UserNotificationCenter>(*m_defaults, m_presenter.get(), m_clock.get());
    m_timers = std::make_shared<TimerService>(*m_defaults, m_notifications.get(), m_clock.get(), m_ticker.get());
    m_idleTimer = std::make_shared<IdleTimer>(QDBusConnection(QStringLiteral("no-session-bus")));
    storage->store(m_timers);
    storage->store(m_notifications);
    storage->store(m_idleTimer);
    storage->store(std::make_shared<ListProvider<RecipeCategory>>(
        m_service.get(), QList<SortDescriptor>{SortDescriptor{QStringLiteral("index"), true}}, std::nullopt));
    MainDependenciesResolver::instance().setResolver(storage);
    m_navigation = std::make_unique<NavigationModel>();
    m_scene = std::make_unique<AppScene>(nullptr, m_navigation.get(), nullptr, true);
    AppScene::setInstance(m_scene.get());

    m_soups = category(QStringLiteral("Soups"));
    m_broth = recipe(QStringLiteral("Broth"), 1);
    m_broth.cookingTime = 3600;
    m_broth.thumbnailData = StoreWrites::picture(120, 90);
    m_broth.categoryList = {m_soups};
    m_chowder = recipe(QStringLiteral("Chowder"), 2);
    m_chowder.categoryList = {m_soups};
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {m_soups}, {m_broth, m_chowder}); }));
}

void tst_RecipeListScreen::cleanup()
{
    m_qml.reset();
    AppScene::setInstance(nullptr);
    m_scene.reset();
    m_navigation.reset();
    MainDependenciesResolver::instance().setResolver(nullptr);
    m_service.reset();
}

bool tst_RecipeListScreen::load(const QString &categoryId)
{
    m_qml = std::make_unique<QmlScene>();
    m_qml->engine().addImageProvider(QLatin1String(RecipeThumbnailProvider::providerId),
        new RecipeThumbnailProvider([this] { return m_service; }));
    const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nimport Hearthwise\n"
                           "StackView { id: stack; objectName: 'stack'; width: 420; height: 760\n"
                           "  function back() { stack.pop() }\n"
                           "  Component.onCompleted: stack.push('qrc:/Hearthwise/qml/Lists/RecipeListPage.qml',"
                           " {categoryId: '" + categoryId.toUtf8() + "'}) }";
    if (!m_qml->load(qml)) {
        qWarning() << m_qml->errors();
        return false;
    }
    return true;
}

QQuickItem *tst_RecipeListScreen::find(const QString &objectName) const
{
    return VisualItems::find(m_qml->window(), objectName);
}

void tst_RecipeListScreen::activate(const QString &objectName)
{
    // The swiped buttons and the rows answer a tap by their clicked signal; synthetic
    // taps on a row that is still settling from a swipe or a closing menu are lost
    // at random, so the test fires the signal of the item it found.
    QQuickItem *item = nullptr;
    QTRY_VERIFY2((item = find(objectName)) && item->isVisible(), qPrintable(objectName));
    QVERIFY(QMetaObject::invokeMethod(item, "clicked"));
}

void tst_RecipeListScreen::click(const QString &objectName)
{
    QQuickItem *item = nullptr;
    QTRY_VERIFY2((item = find(objectName)) && item->isVisible(), qPrintable(objectName));
    // Pressed a moment, as a finger does: a swiped row tells a tap from a new swipe.
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(m_qml->window(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(m_qml->window(), Qt::LeftButton, {}, centre, 80);
}

void tst_RecipeListScreen::swipeOpen(QQuickItem *row, bool full)
{
    // A swipe starts from a closed row, after any closing has run its course.
    QObject *swipe = row->property("swipe").value<QObject *>();
    QTRY_COMPARE(swipe->property("position").toReal(), 0.0);
    QTRY_VERIFY(!row->property("pressed").toBool());
    QTest::qWait(250); // the close transition, which ignores presses while it runs
    QQuickWindow *window = m_qml->window();
    const QPointF start = row->mapToScene(QPointF(row->width() - 20, row->height() / 2));
    const qreal distance = full ? row->width() - 30 : 160;
    QTest::mousePress(window, Qt::LeftButton, {}, start.toPoint());
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, (start - QPointF(distance * step / 10, 0)).toPoint(), 10);
    QTest::mouseRelease(window, Qt::LeftButton, {}, (start - QPointF(distance, 0)).toPoint(), 10);
}

void tst_RecipeListScreen::opensACategorysListAndUsesItsActions()
{
    QVERIFY(load(UuidText::toText(m_soups.id)));
    const QString broth = UuidText::toText(m_broth.id);
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = find(QStringLiteral("recipeRow-") + broth)));
    QTRY_COMPARE(find(QStringLiteral("recipeListTitle"))->property("text").toString(), QStringLiteral("Soups"));
    QVERIFY(!find(QStringLiteral("recipeListEmpty"))->isVisible());

    // Swipe, then the favourite button: the store has the flag, the row shows it.
    swipeOpen(row);
    QTRY_VERIFY(row->property("swipe").value<QObject *>()->property("complete").toBool());
    activate(QStringLiteral("swipeFavorite-") + broth);
    // The swipe button writes through the store queue: under load that takes its time.
    QTRY_VERIFY_WITH_TIMEOUT(m_service->loadRecipe(m_broth, RecipeLoadStrategy::full)->isFavorite, 20000);
    QTRY_VERIFY(row->property("isFavorite").toBool());

    auto *viewModel = qobject_cast<RecipeListViewModel *>(
        qvariant_cast<QObject *>(find(QStringLiteral("recipeListView"))->property("viewModel")));
    QVERIFY(viewModel);
    // The categories sheet opens with the checklist of the offered categories; Cancel
    // closes it and stores nothing.
    QTRY_VERIFY((row = find(QStringLiteral("recipeRow-") + broth)));
    swipeOpen(row);
    QTRY_VERIFY(row->property("swipe").value<QObject *>()->property("complete").toBool());
    activate(QStringLiteral("swipeCategories-") + broth);
    QTRY_COMPARE(viewModel->editCategoriesRecipeId(), broth);
    QTRY_VERIFY(find(QStringLiteral("editRecipeCategoriesSheet")));
    QTRY_VERIFY(find(QStringLiteral("categoryRow_") + UuidText::toText(m_soups.id)));
    QCOMPARE(viewModel->editedCategories().size(), 1);
    click(QStringLiteral("editCategoriesCancel"));
    QTRY_VERIFY(viewModel->editCategoriesRecipeId().isEmpty());
    QCOMPARE(m_service->loadRecipe(m_broth, RecipeLoadStrategy::full)->categoryList.size(), 1);

    // A full swipe asks to delete; Cancel keeps the recipe.
    const QString chowder = UuidText::toText(m_chowder.id);
    QTRY_VERIFY((row = find(QStringLiteral("recipeRow-") + chowder)));
    swipeOpen(row, true);
    QTRY_COMPARE(viewModel->deleteConfirmRecipeId(), chowder);
    click(QStringLiteral("deleteRecipeCancel"));
    QTRY_VERIFY(viewModel->deleteConfirmRecipeId().isEmpty());
    QVERIFY(m_service->loadRecipe(m_chowder, RecipeLoadStrategy::full));

    // The sort menu: created, newest first.
    click(QStringLiteral("recipeListSortMenu"));
    click(QStringLiteral("sortEntry-created"));
    auto *list = find(QStringLiteral("recipeList"));
    QVERIFY(list);
    QTRY_COMPARE(viewModel->sortKind(), QStringLiteral("created"));
    QCOMPARE(viewModel->sortAscending(), false);

    // A tap pushes the detail of the recipe (once the menu has gone).
    activate(QStringLiteral("recipeRow-") + UuidText::toText(m_chowder.id));
    auto *stack = m_qml->root();
    QTRY_COMPARE(stack->property("depth").toInt(), 2);
    QObject *detail = qvariant_cast<QObject *>(stack->property("currentItem"));
    QVERIFY(detail);
    QCOMPARE(detail->property("recipeId").toString(), UuidText::toText(m_chowder.id));
}

void tst_RecipeListScreen::anEmptyCategoryShowsItsHint()
{
    const RecipeCategory empty = category(QStringLiteral("Empty"));
    QCOMPARE(m_service->replaceCategory(empty, 1), CoreDataService::WriteOutcome::saved);
    QVERIFY(load(UuidText::toText(empty.id)));
    QQuickItem *hint = nullptr;
    QTRY_VERIFY((hint = find(QStringLiteral("recipeListEmpty"))) && hint->isVisible());
    QTRY_COMPARE(find(QStringLiteral("recipeListTitle"))->property("text").toString(), QStringLiteral("Empty"));
    QVERIFY(find(QStringLiteral("recipeListSortMenu"))->isVisible());
}

void tst_RecipeListScreen::aSelectedRecipeIsPushedAndClearedOnReturn()
{
    QVERIFY(load(UuidText::toText(m_soups.id)));
    QTRY_VERIFY(find(QStringLiteral("recipeRow-") + UuidText::toText(m_chowder.id)));
    m_navigation->setCategoryRecipe(NavigationModel::RecipeSelection{m_chowder.id, RecipeOpenPoint::spotlightSearch});
    auto *stack = m_qml->root();
    QTRY_COMPARE(stack->property("depth").toInt(), 3 - 1);
    QObject *detail = qvariant_cast<QObject *>(stack->property("currentItem"));
    QCOMPARE(detail->property("recipeId").toString(), UuidText::toText(m_chowder.id));
    QMetaObject::invokeMethod(stack, "back");
    QTRY_COMPARE(stack->property("depth").toInt(), 1);
    QTRY_VERIFY(!m_navigation->categoryRecipe().has_value());
}

void tst_RecipeListScreen::theContextMenuRunsTheRowActions()
{
    QVERIFY(load(UuidText::toText(m_soups.id)));
    const QString broth = UuidText::toText(m_broth.id);
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = find(QStringLiteral("recipeRow-") + broth)));
    auto *viewModel = qobject_cast<RecipeListViewModel *>(
        qvariant_cast<QObject *>(find(QStringLiteral("recipeListView"))->property("viewModel")));
    QVERIFY(viewModel);
    const auto fromMenu = [&](const QString &entry) {
        QVERIFY(QMetaObject::invokeMethod(row, "openMenu"));
        click(entry + broth);
        // Closed again: its entries leave the screen.
        QTRY_VERIFY(!find(entry + broth) || !find(entry + broth)->isVisible());
    };

    // Favourite: the menu entry reads "to favourites" and writes the flag.
    fromMenu(QStringLiteral("menuFavorite-"));
    QTRY_VERIFY_WITH_TIMEOUT(m_service->loadRecipe(m_broth, RecipeLoadStrategy::full)->isFavorite, 20000);
    QTRY_VERIFY(row->property("isFavorite").toBool());

    // Categories: the sheet for the recipe as the list holds it now.
    fromMenu(QStringLiteral("menuCategories-"));
    QTRY_COMPARE(viewModel->editCategoriesRecipeId(), broth);
    QTRY_VERIFY(find(QStringLiteral("editRecipeCategoriesSheet")));
    click(QStringLiteral("editCategoriesCancel"));
    QTRY_VERIFY(viewModel->editCategoriesRecipeId().isEmpty());

    // Delete: the confirmation first, then the recipe leaves the store and the list.
    fromMenu(QStringLiteral("menuDelete-"));
    QTRY_COMPARE(viewModel->deleteConfirmRecipeId(), broth);
    click(QStringLiteral("deleteRecipeConfirm"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_service->loadRecipe(m_broth, RecipeLoadStrategy::full), 20000);
    QTRY_VERIFY(!find(QStringLiteral("recipeRow-") + broth));
}

void tst_RecipeListScreen::runningTimersShowAboveTheRows()
{
    QVERIFY(load(UuidText::toText(m_soups.id)));
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = find(QStringLiteral("recipeRow-") + UuidText::toText(m_broth.id))));
    QQuickItem *bar = find(QStringLiteral("timersBar"));
    QVERIFY(bar);
    QCOMPARE(bar->height(), 0.0);
    const qreal rowTop = row->mapToScene(QPointF(0, 0)).y();

    const CookingInterval interval = CookingIntervalFinder::find(QStringLiteral("Simmer 10 minutes")).value(0);
    m_timers->add(std::make_unique<CookingTimer>(m_broth.id, m_broth.name, 1, interval, interval.timeInterval));
    QTRY_COMPARE(bar->height(), 70.0);
    QTRY_COMPARE(row->mapToScene(QPointF(0, 0)).y(), rowTop + 70);
}


// The rows make one inset card: round at both ends, square between, no hairline under
// the last row; a row that stops being the last gains its hairline and square corners.
void tst_RecipeListScreen::theRowsMakeOneCard()
{
    QVERIFY(load(UuidText::toText(m_soups.id)));
    const auto part = [this](const Recipe &recipe, const char *name) -> QQuickItem * {
        QQuickItem *row = find(QStringLiteral("recipeRow-") + UuidText::toText(recipe.id));
        return row ? VisualItems::find(row, QString::fromLatin1(name)) : nullptr;
    };
    const auto rounded = [&](const Recipe &recipe) { return part(recipe, "recipeRowFill")->property("radius").toReal() > 0; };
    const auto separated = [&](const Recipe &recipe) { return part(recipe, "recipeRowSeparator")->isVisible(); };
    QTRY_VERIFY(part(m_broth, "recipeRowFill") && part(m_chowder, "recipeRowFill"));
    QVERIFY(rounded(m_broth));
    QVERIFY(separated(m_broth));
    QVERIFY(rounded(m_chowder));
    QVERIFY(!separated(m_chowder));

    Recipe gazpacho = recipe(QStringLiteral("Gazpacho"), 3);
    gazpacho.categoryList = {m_soups};
    QCOMPARE(StoreWrites::save(*m_service, gazpacho), CoreDataService::WriteOutcome::saved);
    QTRY_VERIFY_WITH_TIMEOUT(part(gazpacho, "recipeRowFill"), 20000);
    QTRY_VERIFY(separated(m_chowder));
    QVERIFY(!rounded(m_chowder));
    QVERIFY(rounded(gazpacho));
    QVERIFY(!separated(gazpacho));
}

QTEST_MAIN(tst_RecipeListScreen)
#include "tst_RecipeListScreen.moc"
