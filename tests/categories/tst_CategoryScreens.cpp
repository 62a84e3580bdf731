// The category sheet and checklist loaded offscreen and driven by objectName:
// a category made through the sheet (name, colour, emoji) and ticked in a
// checklist, the checklist's confirmed deletion, and one emoji picker for the
// sheet's icon cells.
#include "QmlScene.h"
#include "SceneItems.h"

#include "Categories/CategoryValues.h"
#include "Categories/RecipeCategoryEditView.h"
#include "Categories/RecipeCategoryPickerView.h"
#include "Localization/L10n.h"

#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

#include <functional>

// Pulls the statically linked QML module into this program; without it the linker may drop the
// plugin and "import Hearthwise" would fail. The macro has to stand at file scope, outside any
// namespace.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)

using SceneItems::find;

namespace {

// Sends one key click per character to the window, which passes it to the item with focus.
// Characters outside Latin-1 turn into 0 in toLatin1(), so this suits plain text and not emoji.
void type(QQuickWindow *window, const QString &text)
{
    for (QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

// Each call makes a new id, so keep the returned value where the same category is needed again.
RecipeCategory plain(const QString &name)
{
    return RecipeCategory(QUuid::createUuid(), name, 0x58585A, RecipeCategory::ImageKind::categoryImage(3), false, 2);
}

} // namespace

class tst_CategoryScreens : public QObject
{
    Q_OBJECT

private slots:
    void createThroughTheSheetThenTickIt();
    void checklistDeletionIsConfirmedAndUnticks();
    void iconPicturesLoad();
    void oneEmojiPickerForAllIcons();
};

// Walks one category from the empty sheet to a ticked row. Clicks and keys go through the scene,
// while the C++ editor and picker behind the QML items are read to check the outcome.
void tst_CategoryScreens::createThroughTheSheetThenTickIt()
{
    QmlScene sheetScene;
    QVERIFY2(sheetScene.load("import QtQuick\nimport Hearthwise\n"
                             "Item { width: 420; height: 900; CategoryEditSheet { objectName: \"sheet\"; anchors.fill: parent } }"),
             qPrintable(sheetScene.errors()));
    auto *sheet = find(sheetScene, "sheet");
    // This is the object the sheet itself works on, so the list set here takes part in the name
    // check, and what is typed or clicked can be read back from it.
    auto *editor = sheet->property("editor").value<RecipeCategoryEditView *>();
    QVERIFY(editor);
    const QList<RecipeCategory> existing{plain("Soups")};
    editor->setCurrentCategoryList(existing);

    auto *done = find(sheetScene, "categoryEditDone");
    QVERIFY(done);
    QVERIFY(!done->isEnabled());

    // The name field takes the focus once the sheet is up.
    auto *field = find(sheetScene, "categoryNameField");
    QTRY_VERIFY(field->hasActiveFocus());
    // Keys typed before the field has focus would not reach it, hence the wait above.
    type(sheetScene.window(), "Soups");
    QTRY_COMPARE(find(sheetScene, "categoryNameErrorText")->property("text").toString(),
                 L10n::Localizable::AddRecipeCategory::Error::sameCategoryExists());
    QVERIFY(!done->isEnabled());
    // The key is added to what is already there, making "Soups!", which is no longer a duplicate.
    // The error goes away and Done becomes available.
    type(sheetScene.window(), "!");
    QTRY_VERIFY(done->isEnabled());
    QCOMPARE(editor->hasError(), false);

    sheetScene.click(find(sheetScene, "categoryColor_5856D6"));
    QCOMPARE(editor->selectedColorHex(), quint64(0x5856D6));

    sheetScene.click(find(sheetScene, "categoryEmojiCell"));
    QTRY_VERIFY(find(sheetScene, "emojiPickerField")->hasActiveFocus());
    // This character lies beyond U+FFFF and takes two UTF-16 units, so it cannot be sent by
    // type(). It is built from its code point and set as the field's text.
    const QString pizza = QString::fromUcs4(U"\U0001F355", 1);
    find(sheetScene, "emojiPickerField")->setProperty("text", pizza);
    QTRY_COMPARE(editor->selectedImage(), RecipeCategory::ImageKind::emoji(pizza));
    // The large icon at the top must follow the choice at once, before Done is pressed.
    QCOMPARE(find(sheetScene, "categoryEditIcon")->findChild<QQuickItem *>("categoryIconEmoji")->property("text").toString(),
             pizza);

    QSignalSpy accepted(editor, &RecipeCategoryEditView::accepted);
    sheetScene.click(done);
    QCOMPARE(accepted.size(), 1);
    const auto made = CategoryValues::unwrap(accepted.at(0).at(0));
    QVERIFY(made);
    QCOMPARE(made->name, QStringLiteral("Soups!"));
    QCOMPARE(made->colorHex, quint64(0x5856D6));
    QCOMPARE(made->image, RecipeCategory::ImageKind::emoji(pizza));
    // No rules were set in the sheet, so the result must be a plain category.
    QVERIFY(!made->smartType);

    // The new category, offered in a checklist, is ticked by a tap on its row.
    QmlScene listScene;
    QVERIFY2(listScene.load("import QtQuick\nimport Hearthwise\n"
                            "Item { width: 420; height: 700; CategoryChecklist { objectName: \"list\"; anchors.fill: parent } }"),
             qPrintable(listScene.errors()));
    auto *picker = find(listScene, "list")->property("model").value<RecipeCategoryPickerView *>();
    QVERIFY(picker);
    // The new category is offered first, beside the one the sheet knew. The selection starts out
    // empty, so the tap below adds to nothing.
    picker->setOptions({*made, existing.first()});
    QSignalSpy edited(picker, &RecipeCategoryPickerView::selectedEdited);
    // Row and check mark names end in the category's id, not its row number, so the test finds the
    // right row whatever the order. Rows are made by the view when it lays itself out, hence the
    // wait before the click.
    const QString rowName = QStringLiteral("categoryRow_") + CategoryValues().id(CategoryValues::wrap(*made));
    QTRY_VERIFY(find(listScene, rowName));
    listScene.click(find(listScene, rowName));
    QCOMPARE(edited.size(), 1);
    QCOMPARE(CategoryValues::unwrapList(edited.at(0).at(0)), QList<RecipeCategory>{*made});
    QTRY_VERIFY(find(listScene, QStringLiteral("categoryCheck_") + CategoryValues().id(CategoryValues::wrap(*made)))
                    ->isVisible());
}

void tst_CategoryScreens::checklistDeletionIsConfirmedAndUnticks()
{
    QmlScene scene;
    QVERIFY2(scene.load("import QtQuick\nimport Hearthwise\n"
                        "Item { width: 420; height: 700; CategoryChecklist { objectName: \"list\"; anchors.fill: parent } }"),
             qPrintable(scene.errors()));
    auto *picker = find(scene, "list")->property("model").value<RecipeCategoryPickerView *>();
    const RecipeCategory soups = plain("Soups");
    const RecipeCategory salads = plain("Salads");
    // Soups and Salads occupy rows 0 and 1 and are both ticked. The static category in row 2 shows
    // that a deletion leaves it in place.
    picker->setOptions({soups, salads, RecipeCategory::all()});
    picker->setSelected({soups, salads});
    QSignalSpy optionsEdited(picker, &RecipeCategoryPickerView::optionsEdited);
    QSignalSpy selectedEdited(picker, &RecipeCategoryPickerView::selectedEdited);

    QVERIFY(!picker->canDelete(2)); // the static category offers no deletion
    // This only opens the question. The options must stay unedited until the confirm button is
    // clicked.
    picker->requestDeletion(0);
    // A dialog is a popup and not a QQuickItem, so it is looked up among the QObject children. Its
    // button is an item in the overlay, and find() reaches it there.
    auto *dialog = scene.root()->findChild<QObject *>("categoryDeletionDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(optionsEdited.size(), 0);
    scene.click(find(scene, "categoryDeletionConfirm"));
    QTRY_COMPARE(optionsEdited.size(), 1);
    // One confirmation sends two edits: the options without Soups, and the selection without
    // Soups. Were the selection left as it was, it would still hold a category that is no longer
    // offered.
    QCOMPARE(CategoryValues::unwrapList(optionsEdited.at(0).at(0)), (QList<RecipeCategory>{salads, RecipeCategory::all()}));
    QCOMPARE(selectedEdited.size(), 1);
    QCOMPARE(CategoryValues::unwrapList(selectedEdited.at(0).at(0)), QList<RecipeCategory>{salads});
}

void tst_CategoryScreens::iconPicturesLoad()
{
    QmlScene scene;
    QVERIFY2(scene.load("import QtQuick\nimport Hearthwise\n"
                        "Item { width: 100; height: 100; CategoryIcon { objectName: \"icon\"; width: 96; height: 96;"
                        " image: ({kind: \"categoryImage\", number: 120}) } }"),
             qPrintable(scene.errors()));
    auto *image = find(scene, "icon")->findChild<QQuickItem *>("categoryIconImage");
    // The status is polled because the picture need not be ready as soon as the scene has loaded.
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready: the SVG plugin and the resource are there
}

// The picker carries a whole emoji grid; made in every icon cell, the sheet took
// seconds to show on a tablet's width.
void tst_CategoryScreens::oneEmojiPickerForAllIcons()
{
    QmlScene scene;
    QVERIFY2(scene.load("import QtQuick\nimport Hearthwise\n"
                        "Item { width: 1180; height: 820; CategoryEditSheet { anchors.fill: parent } }"),
             qPrintable(scene.errors()));
    // The count starts at the topmost item of the window, so that popups shown over the sheet are
    // included as well as the sheet itself.
    QQuickItem *top = scene.window()->contentItem();
    while (top->parentItem())
        top = top->parentItem();
    // The items of the window whose names start with `prefix`.
    const std::function<int(QQuickItem *, QStringView)> named = [&](QQuickItem *under, QStringView prefix) {
        // Counts the items below the given one, not the item itself, and calls itself for each
        // child. A lambda cannot name itself through auto, which is why it is held in a
        // std::function.
        int found = 0;
        for (QQuickItem *child : under->childItems())
            found += int(child->objectName().startsWith(prefix)) + named(child, prefix);
        return found;
    };
    // A tablet's width shows many cells at once.
    QTRY_VERIFY(named(top, u"categoryImage_") > 20);
    QCOMPARE(named(top, u"emojiPickerField"), 1);
}

QTEST_MAIN(tst_CategoryScreens)
#include "tst_CategoryScreens.moc"
