// The recipe editor's form, offscreen, driven through its objectNames: a recipe typed
// in by hand, one imported from a page served on 127.0.0.1, and the error view.
// With EDITOR_SCREENSHOT_DIR set (under Xvfb) it also saves pictures of the form.

#include "EditorFixture.h"
#include "LocalHttpServer.h"
#include "QmlScene.h"

#include "Localization/L10n.h"
#include "Photos/PhotoTakerController.h"

#include <QQmlEngineExtensionPlugin>
#include <QScopeGuard>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// Drives the recipe editor with clicks and keys, then checks what reached the store. A fresh
// fixture is set up before every test and data row; open() then builds the sheet from a line of
// QML. The tests wait for the sheet's closed signal, which savedRecipe() turns into the stored
// recipe. Web pages come from a local server and photos from a fake camera, so the results do not
// hang on the network or on hardware. The import below links the static plugin in, so that "import
// Hearthwise" resolves at run time.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

class tst_RecipeEditorForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addsARecipeByHand_data();
    void addsARecipeByHand();
    void importsALink();
    void failedLoadShowsTheError();
    void cameraPhotoGoesWhereItWasAskedFor_data();
    void cameraPhotoGoesWhereItWasAskedFor();

private:
    bool open(QmlScene &scene, const QSize &size, const QByteArray &properties);
    void reveal(QmlScene &scene, QQuickItem *item);
    void type(QmlScene &scene, const QString &text);
    void screenshot(QmlScene &scene, const QString &name);

    std::unique_ptr<EditorFixture> m_fixture;
};

namespace {

// The page title is "Soup" but the recipe's name is "Tomato Soup", so the import test can tell
// which of the two was read. Its three ingredients and two steps are the counts checked there.
const QByteArray recipePage = R"(<!doctype html><html><head><title>Soup</title>
<script type="application/ld+json">{"@context":"https://schema.org","@type":"Recipe","name":"Tomato Soup",
"recipeIngredient":["4 tomatoes","1 onion","500 ml stock"],
"recipeInstructions":[{"@type":"HowToStep","text":"Chop everything."},{"@type":"HowToStep","text":"Simmer for 20 minutes."}],
"prepTime":"PT10M","cookTime":"PT25M","recipeYield":"4"}</script></head><body></body></html>)";

// The recipe the editor reported as saved.
std::optional<Recipe> savedRecipe(const EditorFixture &fixture, const QSignalSpy &closed)
{
    // The signal carries whether the recipe was saved, then its id as text. Not closed yet, closed
    // without saving and an unreadable id all end as nullopt, so callers check the result before
    // using it.
    if (closed.isEmpty() || !closed.constFirst().at(0).toBool())
        return std::nullopt;
    const std::optional<QUuid> id = UuidText::fromText(closed.constFirst().at(1).toString());
    return id ? fixture.stored(*id) : std::nullopt;
}

// Rows of a list view are items of the view, not QObject children of the window.
QQuickItem *visualItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    // Depth first, so with equal names the first match in child order wins. Hidden items are found
    // too; callers check visibility themselves.
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = visualItem(child, name))
            return found;
    return nullptr;
}

// A camera that "takes" a photo of one colour, or none (the user backed out).
class FakeCamera : public CameraBackend
{
public:
    explicit FakeCamera(bool takes) : m_takes(takes) {}
    bool isAvailable() const override { return true; }
    void capture(std::function<void(const QImage &)> done) override
    {
        QImage photo;
        if (m_takes) {
            photo = QImage(64, 48, QImage::Format_RGB32);
            photo.fill(Qt::darkGreen);
        }
        // Answers before capture() returns, unlike a camera that waits for its user. A null image
        // tells the caller that no photo was taken.
        done(photo);
    }

private:
    bool m_takes;
};

} // namespace

void tst_RecipeEditorForm::init()
{
    m_fixture = std::make_unique<EditorFixture>();
    QVERIFY(m_fixture->setUp());
}

void tst_RecipeEditorForm::cleanup()
{
    // The scenes are locals of the tests, so they are already gone when the fixture goes.
    m_fixture.reset();
}

bool tst_RecipeEditorForm::open(QmlScene &scene, const QSize &size, const QByteArray &properties)
{
    // The properties are pasted in as QML source, so they must be valid bindings separated by
    // semicolons, with their own quotes around strings.
    const QByteArray qml = "import QtQuick\nimport Hearthwise\nRecipeEditorSheet { width: " + QByteArray::number(size.width())
        + "; height: " + QByteArray::number(size.height()) + "; " + properties + " }";
    if (!scene.load(qml)) {
        qWarning() << scene.errors();
        return false;
    }
    return true;
}

void tst_RecipeEditorForm::reveal(QmlScene &scene, QQuickItem *item)
{
    // Scrolls the form so that the item lies inside the window.
    auto *form = scene.item(QStringLiteral("editorForm"));
    QVERIFY(form && item);
    const qreal windowHeight = scene.window()->height();
    const qreal y = item->mapToScene(QPointF(0, 0)).y();
    // Scrolls only if the top lies above 60 or the bottom comes within 10 of the window's lower
    // edge, so an item in plain view stays put.
    if (y < 60 || y + item->height() > windowHeight - 10) {
        // Brings the item's top to mid-window. With height 844, contentY 100 and y 900, the new
        // contentY is 100 + 900 - 422 = 578, and the item moves up by 478 to 422.
        const qreal contentY = form->property("contentY").toReal() + y - windowHeight / 2;
        form->setProperty("contentY", qMax(0.0, contentY));
    }
}

void tst_RecipeEditorForm::type(QmlScene &scene, const QString &text)
{
    // Keys go to whichever item has the focus, so callers focus a field first. Keep the text to
    // plain ASCII: toLatin1() turns characters outside Latin-1 into 0.
    for (const QChar character : text)
        QTest::keyClick(scene.window(), character.toLatin1());
}

void tst_RecipeEditorForm::screenshot(QmlScene &scene, const QString &name)
{
    const QString folder = qEnvironmentVariable("EDITOR_SCREENSHOT_DIR");
    // Leaves before the wait below, so ordinary runs do not pay 300 ms a picture. The folder must
    // exist already, because saving an image does not create it.
    if (folder.isEmpty())
        return;
    QTest::qWait(300);
    QVERIFY(scene.window()->grabWindow().save(folder + u'/' + name + QStringLiteral(".png")));
}

void tst_RecipeEditorForm::addsARecipeByHand_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone") << QSize(390, 844);
    QTest::newRow("pad") << QSize(540, 620);
}

void tst_RecipeEditorForm::addsARecipeByHand()
{
    QFETCH(QSize, size);
    QmlScene scene;
    QVERIFY(open(scene, size, R"(strategy: "new"; addPoint: "featuredToolbarAddRecipe")"));
    // The string form of SIGNAL looks the signal up by name at run time, which a signal declared
    // in QML needs.
    QSignalSpy closed(scene.root(), SIGNAL(closed(bool, QString)));
    auto *save = scene.item(QStringLiteral("save"));
    QVERIFY(save);
    QVERIFY(!save->isEnabled());
    screenshot(scene, QStringLiteral("editor-empty-") + QTest::currentDataTag());

    scene.click(scene.item(QStringLiteral("name")));
    type(scene, QStringLiteral("Pancakes"));
    QTRY_VERIFY(save->isEnabled());

    for (const QString &line : {QStringLiteral("2 eggs"), QStringLiteral("200 ml milk")}) {
        auto *add = scene.item(QStringLiteral("addIngredient"));
        reveal(scene, add);
        scene.click(add);
        // The new row takes the keyboard by itself.
        QTRY_VERIFY(scene.window()->activeFocusItem()
                    && scene.window()->activeFocusItem()->objectName() == u"ingredient");
        // Typing any earlier would send the keys to the field that had the focus before, the name
        // or the previous row.
        type(scene, line);
    }
    auto *addStep = scene.item(QStringLiteral("addStep"));
    reveal(scene, addStep);
    scene.click(addStep);
    QTRY_VERIFY(scene.window()->activeFocusItem() && scene.window()->activeFocusItem()->objectName() == u"step");
    type(scene, QStringLiteral("Whisk and fry."));

    auto *cookingTime = scene.item(QStringLiteral("cookingTimeHeader"));
    reveal(scene, cookingTime);
    scene.click(cookingTime);
    auto *picker = scene.item(QStringLiteral("cookingTimePicker"));
    QTRY_VERIFY(picker->isVisible());
    // Emits the picker's signal directly instead of turning its wheels; the same 900 must come
    // back as the stored cooking time.
    QVERIFY(QMetaObject::invokeMethod(picker, "durationEdited", Q_ARG(double, 900)));
    QTRY_VERIFY(!scene.item(QStringLiteral("cookingTimeText"))->property("text").toString().isEmpty());
    screenshot(scene, QStringLiteral("editor-filled-") + QTest::currentDataTag());

    scene.click(save);
    // Closing may come some time after the click, so wait for it before reading the signal's
    // arguments.
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(closed.constFirst().at(0).toBool(), true);
    const std::optional<Recipe> stored = savedRecipe(*m_fixture, closed);
    QVERIFY(stored);
    QCOMPARE(stored->name, "Pancakes");
    QCOMPARE(stored->cookingTime, 900);
    QCOMPARE(stored->ingredientSectionList.constFirst().list.size(), 2);
    QCOMPARE(stored->ingredientSectionList.constFirst().list.at(0).text, "2 eggs");
    QCOMPARE(stored->ingredientSectionList.constFirst().list.at(1).text, "200 ml milk");
    QCOMPARE(stored->instructions.size(), 1);
    QCOMPARE(stored->instructions.constFirst().text, "Whisk and fry.");
}

void tst_RecipeEditorForm::importsALink()
{
    // Declared before the scene and so destroyed after it: the server is there for as long as the
    // sheet may ask for the page.
    LocalHttpServer server([](const LocalHttpServer::Request &) { return LocalHttpServer::text(recipePage); });
    QmlScene scene;
    QVERIFY(open(scene, QSize(390, 844),
                 "strategy: \"url\"; addPoint: \"featuredToolbarAddRecipe\"; link: \""
                     + server.url(QStringLiteral("/soup")).toEncoded() + "\""));
    QSignalSpy closed(scene.root(), SIGNAL(closed(bool, QString)));
    // The form shows only once the page is fetched and read, hence a longer wait than the default
    // five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(scene.item(QStringLiteral("editorForm"))->isVisible(), 10000);
    QCOMPARE(scene.item(QStringLiteral("name"))->property("text").toString(), "Tomato Soup");
    screenshot(scene, QStringLiteral("editor-imported"));
    scene.click(scene.item(QStringLiteral("save")));
    QTRY_COMPARE(closed.size(), 1);
    const std::optional<Recipe> stored = savedRecipe(*m_fixture, closed);
    QVERIFY(stored);
    QCOMPARE(stored->name, "Tomato Soup");
    QCOMPARE(stored->ingredientSectionList.constFirst().list.size(), 3);
    QCOMPARE(stored->instructions.size(), 2);
    // The recipe keeps the address it was imported from.
    QCOMPARE(stored->url, server.url(QStringLiteral("/soup")));
}

void tst_RecipeEditorForm::failedLoadShowsTheError()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) { return LocalHttpServer::text("gone", "text/plain", 404); });
    QmlScene scene;
    QVERIFY(open(scene, QSize(390, 844),
                 "strategy: \"url\"; link: \"" + server.url(QStringLiteral("/gone")).toEncoded() + "\""));
    QSignalSpy closed(scene.root(), SIGNAL(closed(bool, QString)));
    QTRY_VERIFY_WITH_TIMEOUT(scene.item(QStringLiteral("editorError"))->isVisible(), 10000);
    // The error view replaces the form and the loading view, and with no recipe loaded there is
    // nothing to save.
    QVERIFY(!scene.item(QStringLiteral("editorForm"))->isVisible());
    QVERIFY(!scene.item(QStringLiteral("editorLoading"))->isVisible());
    QVERIFY(!scene.item(QStringLiteral("save"))->isEnabled());
    screenshot(scene, QStringLiteral("editor-error"));
    scene.click(scene.item(QStringLiteral("cancel")));
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(closed.constFirst().at(0).toBool(), false);
    // Cancelling reports false and must leave no half-made recipe in the store.
    QCOMPARE(m_fixture->store->numberOfAllRecipes(), 0);
}

void tst_RecipeEditorForm::cameraPhotoGoesWhereItWasAskedFor_data()
{
    QTest::addColumn<bool>("hasCamera");
    QTest::addColumn<bool>("takes");
    QTest::newRow("no camera: the item is offered but disabled") << false << false;
    QTest::newRow("a photo taken for a step") << true << true;
    QTest::newRow("the camera closed without a photo") << true << false;
}

void tst_RecipeEditorForm::cameraPhotoGoesWhereItWasAskedFor()
{
    QFETCH(bool, hasCamera);
    QFETCH(bool, takes);
    PhotoTakerController::setBackend(hasCamera ? std::make_shared<FakeCamera>(takes) : nullptr);
    // The backend is static and would leak into later tests. The guard also runs when a QVERIFY
    // returns early, and, being declared before the scene, only after the scene is gone.
    const auto noCamera = qScopeGuard([] { PhotoTakerController::setBackend(nullptr); });

    QmlScene scene;
    QVERIFY(open(scene, QSize(390, 844), R"(strategy: "new"; addPoint: "featuredToolbarAddRecipe")"));
    auto *model = scene.root()->findChild<AddRecipeViewModel *>();
    QVERIFY(model);
    auto *addStep = scene.item(QStringLiteral("addStep"));
    reveal(scene, addStep);
    scene.click(addStep);
    QQuickItem *menu = nullptr;
    // The step's row is created some time after the click, so the search is repeated on every try,
    // and menu holds the item found last.
    QTRY_VERIFY((menu = visualItem(scene.window()->contentItem(), QStringLiteral("stepPhotoMenu"))) && menu->isVisible());
    reveal(scene, menu);
    scene.click(menu);
    // The step's own menu item, not the recipe photo's.
    QObject *take = nullptr;
    // The search starts at the step's menu, which keeps the recipe photo's item of the same name
    // out; if several match, the last is used.
    for (QObject *item : menu->findChildren<QObject *>(QStringLiteral("takePhoto")))
        take = item;
    QVERIFY(take);
    QCOMPARE(take->property("enabled").toBool(), hasCamera);
    screenshot(scene, hasCamera ? QStringLiteral("editor-step-photo-menu-camera") : QStringLiteral("editor-step-photo-menu-no-camera"));
    QCOMPARE(take->property("text").toString(), L10n::text(QStringLiteral("Localizable"), QStringLiteral("AddRecipe.TakePhoto")));
    // Without a camera the disabled item is all there is to check.
    if (!hasCamera)
        return;
    QQuickItem *taker = visualItem(scene.window()->contentItem(), QStringLiteral("photoTaker"));
    QVERIFY(taker);
    // Must listen before the trigger: the fake camera answers at once, so the taker may close
    // before the call below returns.
    QSignalSpy closed(taker, SIGNAL(closed()));
    QVERIFY(QMetaObject::invokeMethod(take, "triggered"));
    QTRY_COMPARE(closed.size(), 1);
    // The photo belongs to the step that asked, and the recipe's own photo stays empty. When the
    // camera gave nothing, the taker still closes but the step has no image.
    QCOMPARE(model->instructions()->rows().constFirst().photo.hasImage(), takes);
    QVERIFY(!model->hasImage());
}

// The scene needs a real window, focus and key events, so a GUI application is required here.
QTEST_MAIN(tst_RecipeEditorForm)
#include "tst_RecipeEditorForm.moc"
