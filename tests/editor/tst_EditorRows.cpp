// The editor's row lists: the one move rule of ingredients and steps, and the
// sections an ingredient list gives back.

#include "Editor/IngredientRowsModel.h"
#include "Editor/InstructionRowsModel.h"
#include "Editor/RowMoves.h"

#include <QAbstractItemModelTester>
#include <QTest>

// Checks moving, editing and saving rows on small hand-made lists, without opening a window. The
// table in moves_data() feeds moves(), which runs the shared move rule on a plain list of three
// letters. The other tests load an ingredient or step model, change it through its own calls, and
// compare the rows or the sections it gives back. They share no fields, so their order does not
// matter.
class tst_EditorRows : public QObject
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void modelsMoveRowByRow();
    void sectionsSurviveEditing();
    void rewrittenLineLosesItsParts();
    void movedRowJoinsItsNewSection();
};

namespace {

QString order(const QList<QString> &rows)
{
    return QStringList(rows).join(QString());
}

Recipe::IngredientSection::Ingredient structured(const QString &name, double amount, const QString &unit)
{
    return Recipe::IngredientSection::Ingredient(name, amount, unit);
}

QString texts(const IngredientRowsModel &model)
{
    QStringList lines;
    for (const auto &row : model.rows())
        lines << row.text;
    return lines.join(u',');
}

} // namespace

void tst_EditorRows::moves_data()
{
    QTest::addColumn<QList<int>>("sources");
    // A gap in the list as it was before the move, 0 to 3 for three rows: {0} to 3 puts a behind
    // c.
    QTest::addColumn<int>("destination");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("result");

    QTest::newRow("first to the end") << QList<int>{0} << 3 << true << "bca";
    QTest::newRow("beyond the end is ignored") << QList<int>{0} << 4 << false << "abc";
    QTest::newRow("last to the front") << QList<int>{2} << 0 << true << "cab";
    QTest::newRow("onto itself") << QList<int>{1} << 1 << true << "abc";
    // Gaps 1 and 2 both touch b, so nothing changes, yet the move counts as applied and not as
    // refused.
    QTest::newRow("just after itself") << QList<int>{1} << 2 << true << "abc";
    // Gap 2 lies between b and c: b stays in front of it, and a and c close up there, giving b, a,
    // c.
    QTest::newRow("two apart, into the middle") << QList<int>{0, 2} << 2 << true << "bac";
    // Moved rows keep their list order, a before c, although the sources name 2 first.
    QTest::newRow("sources in any order") << QList<int>{2, 0} << 0 << true << "acb";
    QTest::newRow("no row") << QList<int>{7} << 0 << false << "abc";
    QTest::newRow("negative destination") << QList<int>{1} << -1 << false << "abc";
}

void tst_EditorRows::moves()
{
    QFETCH(QList<int>, sources);
    QFETCH(int, destination);
    QFETCH(bool, applied);
    QFETCH(QString, result);

    QList<QString> rows{"a", "b", "c"};
    const bool moved = RowMoves::apply(3, sources, destination, [&rows](int from, int to) {
        // Callers get upward moves only, so a row goes down by lifting the rows after it: for {0}
        // to 3, b goes from 1 to 0, then c from 2 to 1, which leaves a last.
        QVERIFY(to < from);
        rows.move(from, to);
    });
    QCOMPARE(moved, applied);
    QCOMPARE(order(rows), result);
}

void tst_EditorRows::modelsMoveRowByRow()
{
    IngredientRowsModel ingredients;
    // Attached before load(), so the tester watches the loading as well as the later move; in
    // QtTest mode an inconsistent model fails the test.
    QAbstractItemModelTester ingredientTester(&ingredients, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ingredients.load({Recipe::IngredientSection(std::nullopt, {Recipe::IngredientSection::Ingredient("a"),
        Recipe::IngredientSection::Ingredient("b"), Recipe::IngredientSection::Ingredient("c")})});
    int resets = 0;
    // Connected after load(), so only the move can count. A reset would make an attached view
    // rebuild its rows instead of moving them.
    connect(&ingredients, &QAbstractItemModel::modelReset, this, [&resets] { ++resets; });
    QVERIFY(ingredients.move({0, 1}, 3));
    QCOMPARE(texts(ingredients), "c,a,b");
    QCOMPARE(resets, 0);

    InstructionRowsModel steps;
    QAbstractItemModelTester stepTester(&steps, QAbstractItemModelTester::FailureReportingMode::QtTest);
    steps.load({Recipe::Instruction(false, std::nullopt, "one"), Recipe::Instruction(true, std::nullopt, "two"),
                Recipe::Instruction(false, std::nullopt, "three")});
    QVERIFY(steps.move({2}, 0));
    QCOMPARE(steps.rows().at(0).text, "three");
    QCOMPARE(steps.rows().at(2).instruction.isSection, true);
    QVERIFY(!steps.move({0}, 4));
    steps.appendNew();
    // The indices mean the list before the removal: of three, one, two and the new row, 0 and 3
    // go, and 9, which has no row, is skipped.
    steps.remove({0, 3, 9});
    QCOMPARE(steps.rowCount(), 2);
    QCOMPARE(steps.rows().at(0).text, "one");
}

void tst_EditorRows::sectionsSurviveEditing()
{
    const Recipe::IngredientSection dough(QStringLiteral("Dough"), {structured("Flour", 200, "g"), structured("Water", 120, "ml")});
    const Recipe::IngredientSection empty(QStringLiteral("Garnish"), {});
    const Recipe::IngredientSection filling(QStringLiteral("Filling"), {structured("Apples", 3, QString())});
    IngredientRowsModel model;
    model.load({dough, empty, filling});
    QCOMPARE(model.sections(), (QList<Recipe::IngredientSection>{dough, empty, filling}));
    QCOMPARE(model.data(model.index(0), IngredientRowsModel::SectionTitleRole).toString(), "Dough");
    // Only the first row of a section carries its title; row 1 is Water, the second row of Dough.
    QCOMPARE(model.data(model.index(1), IngredientRowsModel::SectionTitleRole).toString(), QString());
    QCOMPARE(model.data(model.index(2), IngredientRowsModel::SectionTitleRole).toString(), "Filling");

    // A new row joins the last section; deleting a section's rows drops it.
    model.appendNew();
    model.setText(3, QStringLiteral("Cinnamon"));
    model.remove({0, 1});
    const QList<Recipe::IngredientSection> saved = model.sections();
    // Garnish never had a row to delete, so it stays, in front of Filling; only Dough is gone.
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved.at(0), empty);
    QCOMPARE(saved.at(1).id, filling.id);
    QCOMPARE(saved.at(1).title, filling.title);
    QCOMPARE(saved.at(1).list.size(), 2);
    QCOMPARE(saved.at(1).list.at(0), filling.list.at(0));
    QCOMPARE(saved.at(1).list.at(1).text, "Cinnamon");
}

void tst_EditorRows::rewrittenLineLosesItsParts()
{
    const auto flour = structured("Flour", 200, "g");
    IngredientRowsModel model;
    model.load({Recipe::IngredientSection(std::nullopt, {flour})});
    model.setText(0, QStringLiteral("250 g flour"));
    const auto saved = model.sections().constFirst().list.constFirst();
    QCOMPARE(saved.id, flour.id);
    QCOMPARE(saved.text, "250 g flour");
    // The old parts say 200 g and would contradict the new text, so they are cleared, while the id
    // still marks the same ingredient.
    QVERIFY(!saved.name && !saved.amount && !saved.measureUnit);
}

void tst_EditorRows::movedRowJoinsItsNewSection()
{
    const Recipe::IngredientSection first(QStringLiteral("A"), {Recipe::IngredientSection::Ingredient("a1"),
                                                                Recipe::IngredientSection::Ingredient("a2")});
    const Recipe::IngredientSection second(QStringLiteral("B"), {Recipe::IngredientSection::Ingredient("b1")});
    IngredientRowsModel model;
    model.load({first, second});
    QVERIFY(model.move({2}, 1)); // b1 between a1 and a2
    const auto saved = model.sections();
    // b1 was the only row of B, so B goes away and A holds all three rows.
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0).id, first.id);
    QCOMPARE(texts(model), "a1,b1,a2");
}

// The models need only a QCoreApplication, so this runs without a display.
QTEST_GUILESS_MAIN(tst_EditorRows)
#include "tst_EditorRows.moc"
