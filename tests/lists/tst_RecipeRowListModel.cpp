/*
 * Drives RecipeRowListModel through pairs of lists: apply() fills the model with a first list,
 * signal spies are attached, and a second apply() must end in the new order with just the expected
 * signals. Rows are written as letters, and a shared table gives each letter a recipe id, so "the
 * same recipe" means the same letter within one test. init() empties that table before each test
 * function and each data row. The spies have to be created between the two apply() calls, or the
 * first filling would be counted too.
 */
#include "Lists/RecipeRowListModel.h"

#include "Coding/ReferenceDate.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// The row model applies a new list row by row: the rows that keep their order keep
// their place (and their delegates), only what changed is removed, inserted, moved or
// announced as changed.
class tst_RecipeRowListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void appliesAnyNewOrder_data();
    void appliesAnyNewOrder();
    void untouchedRowsKeepTheirIndexes();
    void changedContentIsAnnouncedWithoutMoving_data();
    void changedContentIsAnnouncedWithoutMoving();
    void onlyRowsOutOfOrderMove_data();
    void onlyRowsOutOfOrderMove();
    void rolesForQml();

private:
    // Rows named by letter; the same letter is the same recipe.
    RecipeRowViewModel row(QChar letter, int modifiedDay = 0, bool favorite = false);
    // Expands a string to one row per character, so "ac" gives two rows; an empty string gives an
    // empty list.
    QList<RecipeRowViewModel> rows(const QString &letters);
    QString letters(const RecipeRowListModel &model) const;

    // Filled on demand by row() and read by the tests to ask the model for a letter's position.
    QHash<QChar, QUuid> m_ids;
};

void tst_RecipeRowListModel::init()
{
    m_ids.clear();
}

// The first call for a letter creates its id and later calls reuse it, which is what lets a second
// list refer to rows already in the model. The creation date is fixed and the defaults are
// constant, so two plain calls for one letter give equal values. A difference between them comes
// only from modifiedDay or favorite.
RecipeRowViewModel tst_RecipeRowListModel::row(QChar letter, int modifiedDay, bool favorite)
{
    if (!m_ids.contains(letter))
        m_ids.insert(letter, QUuid::createUuid());
    Recipe recipe;
    recipe.id = m_ids.value(letter);
    recipe.name = QString(letter);
    recipe.created = ReferenceDate::epoch();
    recipe.modified = ReferenceDate::epoch().addDays(modifiedDay);
    recipe.isFavorite = favorite;
    return *RecipeRowViewModel::make(recipe);
}

QList<RecipeRowViewModel> tst_RecipeRowListModel::rows(const QString &letters)
{
    QList<RecipeRowViewModel> list;
    for (QChar letter : letters)
        list.append(row(letter));
    return list;
}

// Works as the inverse of rows(): each name is a single letter, so the joined names compare
// directly with the string the list was made from.
QString tst_RecipeRowListModel::letters(const RecipeRowListModel &model) const
{
    QString text;
    for (const RecipeRowViewModel &row : model.rows())
        text += row.name;
    return text;
}

void tst_RecipeRowListModel::appliesAnyNewOrder_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("first list") << "" << "abc";
    QTest::newRow("emptied") << "abc" << "";
    QTest::newRow("insert in the middle") << "ac" << "abc";
    QTest::newRow("remove in the middle") << "abcd" << "ad";
    QTest::newRow("reversed") << "abcdef" << "fedcba";
    QTest::newRow("first to last") << "abcdef" << "bcdefa";
    QTest::newRow("last to first") << "abcdef" << "fabcde";
    QTest::newRow("swap neighbours") << "abcd" << "bacd";
    // Combines all kinds of change: d and e go, x and y come in, b, c and f keep their relative
    // order, and g and a change places around them. The length stays at 7.
    QTest::newRow("mixed") << "abcdefg" << "xgbcyfa";
    QTest::newRow("all new") << "abc" << "xyz";
}

void tst_RecipeRowListModel::appliesAnyNewOrder()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    RecipeRowListModel model;
    // Attached while the model is still empty, so it checks the model's signals and indexes during
    // both apply() calls and reports a breach as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.apply(rows(before));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy counts(&model, &RecipeRowListModel::countChanged);
    model.apply(rows(after));
    QCOMPARE(letters(model), after);
    QCOMPARE(resets.count(), 0);
    // The count is announced once per apply(), and only if it differs in the end. "ac" to "abc"
    // expects one signal; "abc" to "xyz" replaces every row but expects none, as 3 stays 3.
    QCOMPARE(counts.count(), before.size() == after.size() ? 0 : 1);
    // Looking up by id must follow the new positions. The comparison relies on no letter occurring
    // twice in a list, since QString::indexOf gives the first match.
    for (QChar letter : after)
        QCOMPARE(model.indexOf(m_ids.value(letter)), int(after.indexOf(letter)));
}

void tst_RecipeRowListModel::untouchedRowsKeepTheirIndexes()
{
    RecipeRowListModel model;
    model.apply(rows("abcde"));
    const QPersistentModelIndex b = model.index(1);
    const QPersistentModelIndex d = model.index(3);
    // a and c go, x and y arrive. b stays at row 1 because x takes the place of a, while d slides
    // from 3 to 2 because c is gone. A reset, or taking b and d out and inserting them again,
    // would leave the persistent indexes invalid.
    model.apply(rows("xbdey"));
    QVERIFY(b.isValid());
    QVERIFY(d.isValid());
    QCOMPARE(b.row(), 1);
    QCOMPARE(d.row(), 2);
}

void tst_RecipeRowListModel::changedContentIsAnnouncedWithoutMoving_data()
{
    QTest::addColumn<int>("modifiedDay");
    QTest::addColumn<bool>("favorite");
    QTest::addColumn<bool>("announced");
    QTest::newRow("same recipe, same values") << 0 << false << false;
    // The favourite flag changes no modification date and must still reach the row.
    QTest::newRow("favourite only") << 0 << true << true;
    QTest::newRow("edited") << 3 << false << true;
}

void tst_RecipeRowListModel::changedContentIsAnnouncedWithoutMoving()
{
    QFETCH(int, modifiedDay);
    QFETCH(bool, favorite);
    QFETCH(bool, announced);
    RecipeRowListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.apply({row('a'), row('b'), row('c')});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // b keeps its id from the first list, so the model must recognise it as the same row with new
    // values rather than as one removed and one inserted.
    model.apply({row('a'), row('b', modifiedDay, favorite), row('c')});
    QCOMPARE(removed.count(), 0);
    QCOMPARE(changed.count(), announced ? 1 : 0);
    if (announced) {
        // The first two arguments of dataChanged are the top left and bottom right index. Both
        // being row 1 means that a and c are not announced along with b.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
    }
    QCOMPARE(model.data(model.index(1), RecipeRowListModel::IsFavoriteRole).toBool(), favorite);
}

void tst_RecipeRowListModel::onlyRowsOutOfOrderMove_data()
{
    // moved is the number of leading rows sent to the end; moves and removals are the numbers of
    // rowsMoved and rowsRemoved signals expected for it. In the last case the rows taken out are
    // one block at the front, hence a single removal.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("removals");
    // One recipe that moved to the end of a long list is one move; its delegate slides.
    QTest::newRow("first to last") << 200 << 1 << 1 << 0;
    QTest::newRow("a few to the end") << 200 << 5 << 5 << 0;
    // A whole long list in a new order: out in runs and back in, not a move per row.
    QTest::newRow("past the move limit") << RecipeRowListModel::movedRowsLimit + 50
                                         << RecipeRowListModel::movedRowsLimit + 1 << 0 << 1;
}

void tst_RecipeRowListModel::onlyRowsOutOfOrderMove()
{
    QFETCH(int, length);
    QFETCH(int, moved);
    QFETCH(int, moves);
    QFETCH(int, removals);
    // Gives each row its own character, one UTF-16 unit long, so a position in the string is also
    // a row number even for lists far longer than an alphabet.
    QString before;
    for (int i = 0; i < length; ++i)
        before += QChar(0x4E00 + i);
    // The first `moved` rows go to the end in reverse order.
    QString tail = before.left(moved);
    // Reversing keeps the moved rows from being in order among themselves, so they can't travel as
    // one block. With 200 rows and 5 moved, the new order is 5 to 199, then 4, 3, 2, 1, 0: 195
    // rows stay and five moves are needed.
    std::reverse(tail.begin(), tail.end());
    const QString after = before.mid(moved) + tail;
    RecipeRowListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.apply(rows(before));
    const QPersistentModelIndex first = model.index(0);
    QSignalSpy moveSpy(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.apply(rows(after));
    QCOMPARE(letters(model), after);
    QCOMPARE(moveSpy.count(), moves);
    QCOMPARE(removed.count(), removals);
    // The old first row ends up last because the tail is reversed. Past the limit it is removed
    // and inserted again, which ends its persistent index, so this holds only where moves are
    // expected.
    if (moves > 0)
        QCOMPARE(first.row(), length - 1); // the moved row's index follows it
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(model.indexOf(m_ids.value(after.at(i))), i);
}

void tst_RecipeRowListModel::rolesForQml()
{
    RecipeRowListModel model;
    RecipeRowViewModel cooked = row('a', 1, true);
    cooked.cookingTime = QStringLiteral("15 min");
    model.apply({cooked, row('b')});
    const QString id = model.data(model.index(0), RecipeRowListModel::RecipeIdRole).toString();
    // The id role gives upper-case text, and that same text must lead back to its row through
    // indexOf().
    QCOMPARE(id, id.toUpper());
    QCOMPARE(model.indexOf(id), 0);
    QCOMPARE(model.data(model.index(0), RecipeRowListModel::CookingTimeRole).toString(), QStringLiteral("15 min"));
    // The second row was given no cooking time, and its role has to read as empty text.
    QCOMPARE(model.data(model.index(1), RecipeRowListModel::CookingTimeRole).toString(), QString());
    const QString thumbnail = model.data(model.index(0), RecipeRowListModel::ThumbnailRole).toString();
    // The URL is made of the id and the modification time in milliseconds, so it stays the same as
    // long as the recipe is not modified.
    QCOMPARE(thumbnail, QStringLiteral("image://thumb/") + id + u'/'
        + QString::number(cooked.recipe.modified.toMSecsSinceEpoch()));
    // A changed recipe changes its thumbnail's URL, so the picture is read again.
    model.apply({row('a', 2, true), row('b')});
    QVERIFY(model.data(model.index(0), RecipeRowListModel::ThumbnailRole).toString() != thumbnail);
}

// Runs with a core application and no GUI, which is enough since thumbnails are checked only as
// URL text. The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_RecipeRowListModel)
#include "tst_RecipeRowListModel.moc"
