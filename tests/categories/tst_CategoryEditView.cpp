// The category edit sheet's rules: the name gates when creating and editing,
// what Done writes, and that the state is filled once per sheet.
#include "Categories/CategoryValues.h"
#include "Categories/RecipeCategoryEditView.h"
#include "Localization/L10n.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Every call draws a new id. The picture number 4 matters below, where a test picks 4 again to
// return to the original icon.
RecipeCategory plain(const QString &name, quint64 colour = 0x58585A)
{
    return RecipeCategory(QUuid::createUuid(), name, colour, RecipeCategory::ImageKind::categoryImage(4), false, 3);
}

// Both are created once, so a category being edited and its entry in the current list share an id.
// That is how a sheet can tell its own name from a name taken by another category.
const RecipeCategory soups = plain("Soups");
const RecipeCategory salads = plain("Salads");

// Builds an equal predicate on each call, so a test can set one and later compare the result with
// a fresh one.
CategoryPredicate favourites()
{
    return CategoryPredicate(std::nullopt, std::nullopt, QueryPredicate::CompoundType::and_, true);
}

} // namespace

class tst_CategoryEditView : public QObject
{
    Q_OBJECT

private slots:
    void nameGates_data();
    void nameGates();
    void editingNeedsAChange_data();
    void editingNeedsAChange();
    void doneCreates();
    void doneEditsKeepingTheRest();
    void doneOnceThenNothing();
    void cancelWritesNothing();
    void stateIsFilledOnce();
    void iconChoiceIsOneOfEmojiOrImage();
};

void tst_CategoryEditView::nameGates_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("doneDisabled");
    QTest::addColumn<bool>("error");

    // Creating, against the list {Soups, Salads}.
    QTest::newRow("new: empty") << false << "" << true << false;
    // Names are compared exactly as typed, neither trimmed nor folded to one case. That is why
    // "soups" and "Soups " pass beside an existing "Soups".
    QTest::newRow("new: blanks only are a name as typed") << false << "   " << false << false;
    QTest::newRow("new: duplicate") << false << "Soups" << true << true;
    QTest::newRow("new: duplicate in another case") << false << "soups" << false << false;
    QTest::newRow("new: duplicate with a trailing blank") << false << "Soups " << false << false;
    QTest::newRow("new: fresh name") << false << "Stews" << false << false;
    // Editing Soups: the same gates, its own name excepted.
    QTest::newRow("edit: own name") << true << "Soups" << true << false; // nothing changed
    QTest::newRow("edit: another category's name") << true << "Salads" << true << true;
    QTest::newRow("edit: emptied") << true << "" << true << false;
    QTest::newRow("edit: own name in another case") << true << "SOUPS" << false << false;
}

void tst_CategoryEditView::nameGates()
{
    QFETCH(bool, editing);
    QFETCH(QString, name);
    QFETCH(bool, doneDisabled);
    QFETCH(bool, error);

    RecipeCategoryEditView view;
    if (editing)
        view.setCategory(soups);
    // The category and the list are handed over before setUp, which fills the sheet's state from
    // them.
    view.setCurrentCategoryList({soups, salads});
    view.setUp();
    // Typing something else first makes the name under test a real edit in every row, also for
    // "Soups" on the category Soups and for the empty name on a new sheet.
    view.setName(QStringLiteral("x"));
    view.setName(name);
    QCOMPARE(view.isDoneDisabled(), doneDisabled);
    QCOMPARE(view.hasError(), error);
    if (error)
        QVERIFY(!view.error().isEmpty());
}

void tst_CategoryEditView::editingNeedsAChange_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("colour") << 0;
    QTest::newRow("icon") << 1;
    QTest::newRow("rules") << 2;
    QTest::newRow("name") << 3;
}

void tst_CategoryEditView::editingNeedsAChange()
{
    QFETCH(int, change);
    RecipeCategoryEditView view;
    view.setCategory(soups);
    view.setCurrentCategoryList({soups, salads});
    view.setUp();
    QVERIFY(view.isDoneDisabled());

    // Makes one change or takes it back. The values for taking back are those of the original: its
    // colour, picture 4, no rules and its own name.
    auto apply = [&](bool there) {
        switch (change) {
        case 0: view.pickColor(there ? 0x357AF6 : soups.colorHex); break;
        case 1: view.pickImage(there ? 9 : 4); break;
        case 2: view.setPredicate(there ? std::optional(favourites()) : std::nullopt); break;
        case 3: view.setName(there ? QStringLiteral("Broths") : soups.name); break;
        }
    };
    apply(true);
    QVERIFY(!view.isDoneDisabled());
    // Done must be disabled again once the old value is back, so the sheet has to compare with the
    // original; a mere "was touched" flag would fail here.
    apply(false);
    QVERIFY(view.isDoneDisabled());
}

void tst_CategoryEditView::doneCreates()
{
    RecipeCategoryEditView view;
    view.setCurrentCategoryList({soups});
    view.setUp();
    // A new sheet starts with a colour and picture 1 already chosen. The colour is left alone
    // below and must turn up unchanged in the result.
    QCOMPARE(view.selectedColorHex(), quint64(0xEA8D32));
    QCOMPARE(view.selectedImage(), RecipeCategory::ImageKind::categoryImage(1));
    QVERIFY(view.showsSmartRow());
    view.setName(QStringLiteral("Quick"));
    view.pickImage(12);
    view.setPredicate(favourites());
    // With rules set, the row's title changes to the one for editing them.
    QCOMPARE(view.smartRowTitle(), L10n::Localizable::AddRecipeCategory::EditSmartCategory::title());

    QSignalSpy accepted(&view, &RecipeCategoryEditView::accepted);
    view.done();
    QCOMPARE(accepted.size(), 1);
    const RecipeCategory made = *CategoryValues::unwrap(accepted.at(0).at(0));
    QVERIFY(!made.id.isNull());
    QCOMPARE(made.name, QStringLiteral("Quick"));
    QCOMPARE(made.numberOfRecipes, 0);
    QCOMPARE(made.isHidden, false);
    QCOMPARE(made.image, RecipeCategory::ImageKind::categoryImage(12));
    QCOMPARE(made.colorHex, quint64(0xEA8D32));
    // Rules alone make the category smart: no type was chosen, so Done fills in the default one
    // along with the predicate.
    QCOMPARE(made.smartType, std::optional(RecipeCategory::defaultSmartCategoryType()));
    QCOMPARE(made.smartPredicate, std::optional(favourites()));
}

void tst_CategoryEditView::doneEditsKeepingTheRest()
{
    // A copy of Soups with the same id, hidden and with a symbol for its icon, which are two
    // values this test never touches through the sheet.
    RecipeCategory hidden = soups;
    hidden.isHidden = true;
    hidden.image = RecipeCategory::ImageKind::systemImage(QStringLiteral("clock"));
    RecipeCategoryEditView view;
    view.setCategory(hidden);
    view.setCurrentCategoryList({hidden, salads});
    view.setUp();
    QVERIFY(!view.showsSmartRow()); // a plain category stays plain
    QCOMPARE(view.ringedImageNumber(), -1); // a symbol rings no cell
    view.pickColor(0x357AF6);
    QSignalSpy accepted(&view, &RecipeCategoryEditView::accepted);
    view.done();
    const RecipeCategory edited = *CategoryValues::unwrap(accepted.at(0).at(0));
    // The expected value differs from the original in its colour alone. Comparing whole categories
    // also catches a lost id, recipe count, hidden flag or symbol.
    RecipeCategory expected = hidden;
    expected.colorHex = 0x357AF6;
    QCOMPARE(edited, expected);
}

void tst_CategoryEditView::doneOnceThenNothing()
{
    RecipeCategoryEditView view;
    view.setUp();
    view.setName(QStringLiteral("Quick"));
    QSignalSpy accepted(&view, &RecipeCategoryEditView::accepted);
    QSignalSpy cancelled(&view, &RecipeCategoryEditView::cancelled);
    view.done();
    // The first Done settles the sheet. A second Done, as from a double tap, must not create the
    // category twice, and a late cancel must not report the opposite outcome.
    view.done();
    view.cancel();
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(cancelled.size(), 0);
}

void tst_CategoryEditView::cancelWritesNothing()
{
    RecipeCategoryEditView view;
    view.setCategory(soups);
    view.setUp();
    view.setName(QStringLiteral("Broths"));
    QSignalSpy accepted(&view, &RecipeCategoryEditView::accepted);
    QSignalSpy cancelled(&view, &RecipeCategoryEditView::cancelled);
    QSignalSpy dismissed(&view, &RecipeCategoryEditView::dismissRequested);
    // The edited name is dropped: cancelling reports itself and asks for dismissal, once each, and
    // no category is sent.
    view.cancel();
    QCOMPARE(accepted.size(), 0);
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(dismissed.size(), 1);
}

void tst_CategoryEditView::stateIsFilledOnce()
{
    // Coming back on screen (from the rules sheet) keeps what the user chose.
    RecipeCategoryEditView view;
    view.setUp();
    view.pickColor(0x357AF6);
    view.pickEmoji(QStringLiteral("X"));
    // The second setUp must leave the state alone; filling it again would put back the starting
    // colour and picture.
    view.setUp();
    QCOMPARE(view.selectedColorHex(), quint64(0x357AF6));
    QCOMPARE(view.selectedImage(), RecipeCategory::ImageKind::emoji(QStringLiteral("X")));
}

void tst_CategoryEditView::iconChoiceIsOneOfEmojiOrImage()
{
    RecipeCategoryEditView view;
    view.setUp();
    // Asking for an emoji already counts as the emoji choice, before one has been picked.
    view.requestEmoji();
    QVERIFY(view.isEmojiSelected());
    view.pickImage(7); // withdraws the pending emoji request
    QVERIFY(!view.isEmojiSelected());
    QCOMPARE(view.ringedImageNumber(), 7);
    view.pickEmoji(QStringLiteral("Y"));
    // The ringed number is 0 while an emoji is chosen, unlike the -1 given for a symbol. Picking a
    // picture afterwards replaces the emoji, since the icon is held as one value.
    QCOMPARE(view.ringedImageNumber(), 0);
    view.pickImage(8);
    QCOMPARE(view.selectedImage(), RecipeCategory::ImageKind::categoryImage(8));
}

QTEST_MAIN(tst_CategoryEditView)
#include "tst_CategoryEditView.moc"
