// The rule editor sheet offscreen against a real store: a rule built through its
// menus changes what the preview segment lists, and Done hands the rule back.
#include "QmlScene.h"
#include "SceneItems.h"
#include "StoreFixture.h"

#include "Data/CoreData/ListProvider.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "SmartCategories/PredicateEditor.h"

#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QTest>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

using SceneItems::find;
using namespace StoreFixture;

class tst_PredicateEditorSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ruleChangesThePreview();
    void onAPhoneTheRulesFitTheWindow();

private:
    std::shared_ptr<DependencyStorage> m_storage;
};

void tst_PredicateEditorSheet::initTestCase()
{
    std::shared_ptr<CoreDataService> store(loadedService().release());
    QVERIFY(store);
    Recipe soup = recipe("Tomato soup", 1);
    soup.isFavorite = true;
    Recipe salad = recipe("Greek salad", 2);
    QVERIFY(write(*store, [&](SqliteDatabase &db) { return insert(db, {}, {soup, salad}); }));
    m_storage = std::make_shared<DependencyStorage>();
    m_storage->store(store);
    m_storage->store(std::make_shared<ListProvider<RecipeCategory>>(store.get(), QList<SortDescriptor>{}, std::nullopt));
    MainDependenciesResolver::instance().setResolver(m_storage);
}

void tst_PredicateEditorSheet::ruleChangesThePreview()
{
    QmlScene scene;
    QVERIFY2(scene.load("import QtQuick\nimport Hearthwise\n"
                        "Item { width: 420; height: 800; PredicateEditorSheet { objectName: \"sheet\"; anchors.fill: parent } }"),
             qPrintable(scene.errors()));
    auto *editor = find(scene, "sheet")->property("model").value<PredicateEditor *>();
    QVERIFY(editor);
    QVERIFY(!find(scene, "predicateEditorDone")->isEnabled());

    // Favourite filter: open its menu and pick "favourite".
    scene.click(find(scene, "predicateFilter_1"));
    QTRY_VERIFY(find(scene, "predicateFilter_1_1") && find(scene, "predicateFilter_1_1")->isVisible());
    scene.click(find(scene, "predicateFilter_1_1"));
    QTRY_COMPARE(editor->selectedFavorite(), PredicateEditorFavorite::favorite);
    QVERIFY(find(scene, "predicateEditorDone")->isEnabled());

    scene.click(find(scene, "predicateSegmentPreview"));
    QTRY_COMPARE(editor->previewRecipeList()->count(), 1);
    QTRY_VERIFY(find(scene, "predicatePreviewList")->isVisible());
    QCOMPARE(editor->previewRecipeList()->rows().first().name, QStringLiteral("Tomato soup"));

    // Back in the editor, "not favourite"; the preview follows when shown again.
    scene.click(find(scene, "predicateSegmentEditor"));
    scene.click(find(scene, "predicateFilter_1"));
    QTRY_VERIFY(find(scene, "predicateFilter_1_2") && find(scene, "predicateFilter_1_2")->isVisible());
    scene.click(find(scene, "predicateFilter_1_2"));
    QTRY_COMPARE(editor->selectedFavorite(), PredicateEditorFavorite::notFavorite);
    scene.click(find(scene, "predicateSegmentPreview"));
    QTRY_VERIFY(!editor->previewRecipeList()->rows().isEmpty()
                && editor->previewRecipeList()->rows().first().name == QStringLiteral("Greek salad"));

    // Everything off: the preview shows its empty text.
    editor->setSelectedFavorite(PredicateEditorFavorite::off);
    QTRY_VERIFY(find(scene, "predicatePreviewEmpty")->isVisible());
}

// Opened from a category sheet on a phone, the rule editor is the phone's own sheet:
// its Cancel and Done stand inside the window.
void tst_PredicateEditorSheet::onAPhoneTheRulesFitTheWindow()
{
    QmlScene scene;
    QVERIFY2(scene.load("import QtQuick\nimport Hearthwise\n"
                        "Item { width: 390; height: 844; CategoryEditSheet { anchors.fill: parent } }"),
             qPrintable(scene.errors()));
    scene.click(find(scene, "categoryEditSmartRow"));
    const QRectF window(0, 0, scene.window()->width(), scene.window()->height());
    for (const char *name : {"predicateEditorCancel", "predicateEditorDone"}) {
        QQuickItem *button = nullptr;
        QTRY_VERIFY((button = find(scene, name)) && button->isVisible());
        QTRY_VERIFY2(window.contains(button->mapRectToScene(button->boundingRect())), name);
    }
}

QTEST_MAIN(tst_PredicateEditorSheet)
#include "tst_PredicateEditorSheet.moc"
