// The category checklist's rules: the tick rule by id, check marks that need
// an equal copy, the compound texts, the add row's hand-over, row-by-row model
// changes, and the picker row's summary.
#include "Categories/CategoryValues.h"
#include "Categories/RecipeCategoryPicker.h"
#include "Categories/RecipeCategoryPickerView.h"
#include "Localization/L10n.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Makes a category with a new random id at each call, so two calls with the same name give two
// different categories. Tests that need the same category twice must copy one value instead of
// calling this again.
RecipeCategory plain(const QString &name)
{
    return RecipeCategory(QUuid::createUuid(), name, 0x58585A, RecipeCategory::ImageKind::categoryImage(2), false, 1);
}

// Shared by the tests so that options and selections carry the same ids. A test that needs a
// variant changes its own copy.
const QList<RecipeCategory> abcd{plain("A"), plain("B"), plain("C"), plain("D")};

// Turns letters into categories by their distance from 'A', so "AC" gives rows 0 and 2 of the
// shared list. Only the letters A to D are valid, since at() asserts on an index outside the list.
QList<RecipeCategory> pick(const QString &letters)
{
    QList<RecipeCategory> list;
    for (QChar letter : letters)
        list.append(abcd.at(letter.unicode() - u'A'));
    return list;
}

} // namespace

class tst_CategoryChecklist : public QObject
{
    Q_OBJECT

private slots:
    void tickRule_data();
    void tickRule();
    void olderCopyUnticksButShowsNoMark();
    void smartRowsIgnoreTaps();
    void compoundTexts_data();
    void compoundTexts();
    void newCategoryHandedOnOnceWhenTheSheetHasGone();
    void optionsChangeRowByRow();
    void summary_data();
    void summary();
};

void tst_CategoryChecklist::tickRule_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("taps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("top down keeps list order") << "" << "ABC" << "ABC";
    // The expected orders fit inserting a ticked category at its row number, capped at the length
    // of the selection. Here A goes in at 0, giving AD, and C at 2, giving ADC. In the next row D
    // goes in at 0, C (row 2) is capped to 1, giving DC, and B goes in at 1, giving DBC.
    QTest::newRow("only D, then A, then C") << "D" << "AC" << "ADC";
    QTest::newRow("bottom up need not keep list order") << "" << "DCB" << "DBC";
    QTest::newRow("untick") << "ABC" << "B" << "AC";
    QTest::newRow("tick and untick") << "" << "AA" << "";
}

// The letters of a tap string serve as row numbers too, because the options are the shared list in
// its own order.
void tst_CategoryChecklist::tickRule()
{
    QFETCH(QString, selected);
    QFETCH(QString, taps);
    QFETCH(QString, expected);

    RecipeCategoryPickerView view;
    view.setOptions(abcd);
    view.setSelected(pick(selected));
    for (QChar letter : taps)
        view.tap(letter.unicode() - u'A');
    QCOMPARE(view.selected(), pick(expected));
}

// Two comparisons meet here: the check mark wants a selected value equal in all its fields, while
// a tap looks for the same id. A copy with another recipe count therefore shows no mark, yet the
// first tap removes it instead of adding a second entry with that id.
void tst_CategoryChecklist::olderCopyUnticksButShowsNoMark()
{
    RecipeCategory older = abcd.at(1);
    older.numberOfRecipes = 99;
    RecipeCategoryPickerView view;
    view.setOptions(abcd);
    view.setSelected({older});
    QCOMPARE(view.data(view.index(1), RecipeCategoryPickerView::IsCheckedRole).toBool(), false);
    QSignalSpy edited(&view, &RecipeCategoryPickerView::selectedEdited);
    view.tap(1);
    QCOMPARE(view.selected(), QList<RecipeCategory>{});
    QCOMPARE(edited.size(), 1);
    // Ticking again puts the current option in the selection in place of the old copy, so the mark
    // now appears.
    view.tap(1);
    QCOMPARE(view.data(view.index(1), RecipeCategoryPickerView::IsCheckedRole).toBool(), true);
}

void tst_CategoryChecklist::smartRowsIgnoreTaps()
{
    RecipeCategoryPickerView view;
    view.setOptions({RecipeCategory::favorite(), abcd.first()});
    view.setSelected({RecipeCategory::favorite()});
    // The favourite row is selected from the start, so a tap that worked would untick it. The
    // unchanged selection and mark show that the tap was dropped.
    view.tap(0);
    QCOMPARE(view.selected(), QList<RecipeCategory>{RecipeCategory::favorite()});
    QCOMPARE(view.data(view.index(0), RecipeCategoryPickerView::IsCheckedRole).toBool(), true);
    QCOMPARE(view.data(view.index(0), RecipeCategoryPickerView::CanDeleteRole).toBool(), false);
    QCOMPARE(view.data(view.index(1), RecipeCategoryPickerView::CanDeleteRole).toBool(), true);
}

void tst_CategoryChecklist::compoundTexts_data()
{
    namespace Description = L10n::Localizable::AddRecipeCategory::CategoryPicker::CompoundTypeDescription;
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::newRow("not") << 0 << L10n::Localizable::Misc::LogicalType::not_() << Description::not_();
    QTest::newRow("and") << 1 << L10n::Localizable::Misc::LogicalType::and_() << Description::and_();
    QTest::newRow("or") << 2 << L10n::Localizable::Misc::LogicalType::or_() << Description::or_();
    // A raw value that matches no compound type must give the text "unknown" for both title and
    // description.
    QTest::newRow("out of range") << 7 << "unknown" << "unknown";
}

void tst_CategoryChecklist::compoundTexts()
{
    QFETCH(int, raw);
    QFETCH(QString, title);
    QFETCH(QString, description);
    RecipeCategoryPickerView view;
    view.setCompound(raw);
    QCOMPARE(view.compoundTitle(), title);
    QCOMPARE(view.compoundDescription(), description);
}

// Setting the new category only stores it, and the closing of the sheet sends it. Sending also
// clears what was stored, so a second close finds nothing and the count stays at one.
void tst_CategoryChecklist::newCategoryHandedOnOnceWhenTheSheetHasGone()
{
    RecipeCategoryPickerView view;
    view.setHasAddOption(true);
    QSignalSpy added(&view, &RecipeCategoryPickerView::categoryAdded);
    view.addSheetClosed(); // cancelled or swiped away: nothing
    QCOMPARE(added.size(), 0);
    view.setNewCategory(CategoryValues::wrap(abcd.first()));
    QCOMPARE(added.size(), 0);
    view.addSheetClosed();
    view.addSheetClosed();
    QCOMPARE(added.size(), 1);
    QCOMPARE(*CategoryValues::unwrap(added.at(0).at(0)), abcd.first());
    QCOMPARE(view.options(), QList<RecipeCategory>{}); // the owner decides where it goes
}

void tst_CategoryChecklist::optionsChangeRowByRow()
{
    RecipeCategoryPickerView view;
    // The tester follows the model's signals and fails the test if they contradict its rows, which
    // the plain signal counts below would not notice.
    QAbstractItemModelTester tester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setOptions(abcd);
    // The spies start after the first fill, so that only the signals of the second setOptions are
    // counted.
    QSignalSpy reset(&view, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&view, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&view, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&view, &QAbstractItemModel::dataChanged);

    RecipeCategory renamed = abcd.at(2);
    renamed.name = QStringLiteral("C2");
    const RecipeCategory fresh = plain("E");
    // From A, B, C, D to A, C2, E, D: B goes (one removal), E comes (one insertion), and C keeps
    // its id under a new name (one data change). A reset would make a view rebuild all its rows.
    view.setOptions({abcd.at(0), renamed, fresh, abcd.at(3)});
    QCOMPARE(reset.size(), 0);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(view.options(), (QList<RecipeCategory>{abcd.at(0), renamed, fresh, abcd.at(3)}));

    view.move(3, 0);
    QCOMPARE(view.options().first(), abcd.at(3));
}

void tst_CategoryChecklist::summary_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("summary");
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("one") << QStringList{"Soups"} << "Soups";
    QTest::newRow("two") << QStringList{"Soups", "Salads"} << "Soups and Salads";
    QTest::newRow("three") << QStringList{"Soups", "Salads", "Desserts"} << "Soups, Salads, and Desserts";
}

void tst_CategoryChecklist::summary()
{
    QFETCH(QStringList, names);
    QFETCH(QString, summary);
    QList<RecipeCategory> selected;
    for (const QString &name : names)
        selected.append(plain(name));
    // The locale is fixed because the joining words and the comma before "and" depend on it; with
    // the system's locale the expected texts would hold on some machines only.
    QCOMPARE(RecipeCategoryPicker::summary(selected, QLocale(QLocale::English, QLocale::UnitedStates)), summary);
}

QTEST_MAIN(tst_CategoryChecklist)
#include "tst_CategoryChecklist.moc"
