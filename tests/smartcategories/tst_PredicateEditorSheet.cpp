// The rule editor sheet offscreen against a real store: a rule built through its
// menus changes what the preview segment lists, and Done hands the rule back.
#include "QmlScene.h"
#include "SceneItems.h"
#include "StoreFixture.h"

#include "App/AppScene.h"
#include "Data/CoreData/ListProvider.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "SmartCategories/PredicateEditor.h"

#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QSignalSpy>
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
    void fromACategorySheetTheRulesAreReachable_data();
    void fromACategorySheetTheRulesAreReachable();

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

void tst_PredicateEditorSheet::fromACategorySheetTheRulesAreReachable_data()
{
    QTest::addColumn<QString>("idiom");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("sheet"); // where the category sheet stands in the window

    // A phone's sheet fills the window; a tablet's is the card in the window's middle.
    QTest::newRow("phone") << "phone" << QSize(390, 844) << QRect(0, 0, 390, 844);
    QTest::newRow("pad") << "pad" << QSize(1180, 820) << QRect(320, 100, 540, 620);
}

// Opened from a category sheet, the rule editor stands inside that sheet with its Cancel
// and Done on top (a phone's own sheet on a phone, a card on the category's card on a
// tablet); Cancel leaves the category as it was, Done hands it the rule, and neither
// closes the category sheet.
void tst_PredicateEditorSheet::fromACategorySheetTheRulesAreReachable()
{
    QFETCH(QString, idiom);
    QFETCH(QSize, window);
    QFETCH(QRect, sheet);
    SplashGate gate;
    NavigationModel navigation;
    RootNavigation root(RootNavigation::idiomNamed(idiom).value_or(RootNavigation::Idiom::phone));
    AppScene app(&gate, &navigation, &root, true);
    AppScene::setInstance(&app);
    QmlScene scene;
    const QByteArray qml = QStringLiteral("import QtQuick\nimport Hearthwise\nItem { width: %1; height: %2; "
                                          "CategoryEditSheet { objectName: \"category\"; x: %3; y: %4; width: %5; height: %6 } }")
                               .arg(window.width()).arg(window.height()).arg(sheet.x()).arg(sheet.y())
                               .arg(sheet.width()).arg(sheet.height()).toUtf8();
    QVERIFY2(scene.load(qml), qPrintable(scene.errors()));
    QObject *category = find(scene, "category");
    QSignalSpy finished(category, SIGNAL(finished(QVariant)));
    QObject *categoryEditor = category->property("editor").value<QObject *>();
    QVERIFY(categoryEditor);

    QObject *phoneSheet = category->findChild<QObject *>(QStringLiteral("formSheetPlatformSheet"));
    QVERIFY(phoneSheet);
    // Up and no longer moving: the phone's sheet fully open, the tablet's card at rest.
    const auto rulesAtRest = [&] {
        QQuickItem *rules = find(scene, "predicateEditorSheet");
        if (!rules || !rules->isVisible())
            return false;
        if (idiom == u"phone")
            return qFuzzyCompare(phoneSheet->property("position").toReal(), 1.0);
        QQuickItem *card = find(scene, "formSheetCard");
        return card && card->mapRectToScene(card->boundingRect()) == QRectF(sheet);
    };
    // The rule editor's buttons stand inside the category sheet, and a tap at their
    // middle reaches them, not the category sheet's own bar.
    for (const char *button : {"predicateEditorCancel", "predicateEditorDone"}) {
        scene.click(find(scene, "categoryEditSmartRow"));
        QTRY_VERIFY_WITH_TIMEOUT(rulesAtRest(), 20000);
        QQuickItem *rules = find(scene, "predicateEditorSheet");
        QVERIFY2(QRectF(sheet).contains(rules->mapRectToScene(rules->boundingRect())), button);
        QQuickItem *tapped = find(scene, button);
        QVERIFY2(QRectF(sheet).contains(tapped->mapRectToScene(tapped->boundingRect())), button);
        if (qstrcmp(button, "predicateEditorDone") == 0) {
            rules->property("model").value<PredicateEditor *>()->setSelectedFavorite(PredicateEditorFavorite::favorite);
            QTRY_VERIFY(tapped->isEnabled());
        }
        scene.click(tapped);
        QTRY_VERIFY2_WITH_TIMEOUT(!categoryEditor->property("showPredicateEditor").toBool(), button, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!find(scene, "predicateEditorSheet") || !find(scene, "predicateEditorSheet")->isVisible(), 20000);
        QCOMPARE(categoryEditor->property("isSmart").toBool(), qstrcmp(button, "predicateEditorDone") == 0);
        QVERIFY2(finished.isEmpty(), button);
    }
}

QTEST_MAIN(tst_PredicateEditorSheet)
#include "tst_PredicateEditorSheet.moc"
