/*
 * Compares two ways of answering the same question: the query the store compiles for "name or
 * ingredient contains this text", and a plain scan of the folded columns that serves as the
 * reference. Random recipes are inserted, edited and deleted, and after each phase both ways must
 * give the same set of ids. Further tests count index rows against table rows, check which texts
 * are sent to the index, and migrate a store that has no index yet. Both queries run on the same
 * read connection, so they see the same data.
 */
#include "../store/StoreFixture.h"

#include "Data/CoreData/FoldedText.h"
#include "Data/CoreData/QueryCompiler.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/StoreSchema.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace StoreFixture;

namespace {

// Characters that fold, decompose, change length when folded, mean something to SQL
// or to the full-text query syntax, and need surrogate pairs.
const QStringList alphabet = {
    QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("e"), QStringLiteral("A"), QStringLiteral("E"),
    QStringLiteral("é"), QStringLiteral("e\u0301"), QStringLiteral("É"), QStringLiteral("ß"), QStringLiteral("ﬁ"),
    QStringLiteral("İ"), QStringLiteral("Σ"), QStringLiteral("ς"), QStringLiteral(" "), QStringLiteral("\""),
    QStringLiteral("'"), QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("*"), QStringLiteral("\\"),
    QStringLiteral("-"), QStringLiteral("🍅"), QStringLiteral("👩‍🍳"), QStringLiteral("NEAR"), QStringLiteral("("),
    QStringLiteral(":"), QStringLiteral("^")};

// Joins 0 to maxPieces pieces, so the text can be empty. Its length in units can exceed maxPieces,
// because pieces such as "NEAR" or an emoji are longer than one unit.
QString randomText(QRandomGenerator &random, int maxPieces)
{
    QString text;
    const int pieces = random.bounded(maxPieces + 1);
    for (int i = 0; i < pieces; ++i)
        text += alphabet.at(random.bounded(alphabet.size()));
    return text;
}

// The store's query for "name or any ingredient line contains the text".
FetchRequest nameOrIngredient(const QString &text)
{
    FetchRequest request;
    request.predicate = QueryPredicate::Compound{QueryPredicate::CompoundType::or_,
        {QueryPredicate::NameContains{text}, QueryPredicate::IngredientTextContains{text}}};
    return request;
}

// The same condition as a plain scan of the folded columns, without the index.
QSet<QUuid> scan(SqliteDatabase &database, const QString &text)
{
    QSet<QUuid> ids;
    const QString needle = FoldedText::fold(text);
    // instr() finds an empty text at position 1 of any string, so without this return an empty
    // search would match every recipe with a name.
    if (needle.isEmpty())
        return ids;
    // Both instr() calls use the same parameter ?1, so one bind serves them. EXISTS keeps a recipe
    // with several matching lines to a single row.
    SqliteStatement statement = database.prepare(QStringLiteral(
        "SELECT e.id FROM RecipeEntity AS e WHERE instr(e.nameFolded, ?1) > 0 OR EXISTS (SELECT 1 FROM "
        "IngredientSectionEntity AS s JOIN IngredientEntity AS i ON i.section = s.pk WHERE s.recipe = e.pk "
        "AND instr(i.textFolded, ?1) > 0)"));
    statement.bind(1, needle);
    while (statement.step() == SqliteStatement::Step::Row)
        ids.insert(QUuid::fromRfc4122(statement.blob(0)));
    return ids;
}

} // namespace

// The full-text index behind name-or-ingredient search: the same recipes as a scan of
// the folded texts, kept in step by every write, and built for stores made before it.
class tst_SearchTextIndex : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CoreDataService> m_service;

    // The store's compiled query, run on the main thread's connection.
    QSet<QUuid> search(const QString &text)
    {
        const auto compiled = QueryCompiler::compile(nameOrIngredient(text));
        // An empty set would look the same as a search that finds nothing. The null id makes a
        // text that does not compile show up as a difference from the scan.
        if (!std::holds_alternative<CompiledQuery>(compiled))
            return {QUuid()}; // never a real answer
        const CompiledQuery &query = std::get<CompiledQuery>(compiled);
        SqliteStatement statement = m_service->readContext()->database().prepare(query.selectSql(QStringLiteral("e.id")));
        statement.bindAll(query.selectArguments());
        QSet<QUuid> ids;
        while (statement.step() == SqliteStatement::Step::Row)
            ids.insert(QUuid::fromRfc4122(statement.blob(0)));
        return ids;
    }

    QSet<QUuid> scanned(const QString &text)
    {
        return scan(m_service->readContext()->database(), text);
    }

    Recipe randomRecipe(QRandomGenerator &random)
    {
        Recipe recipe = StoreFixture::recipe(randomText(random, 8));
        // 0 to 2 sections with 0 to 3 lines each, so recipes without sections and sections without
        // lines are covered too.
        const int sections = random.bounded(3);
        for (int s = 0; s < sections; ++s) {
            QStringList lines;
            const int count = random.bounded(4);
            for (int i = 0; i < count; ++i)
                lines << randomText(random, 6);
            recipe.ingredientSectionList.append(section(lines));
        }
        return recipe;
    }

    // Needles taken from stored texts (so that many match) and made up.
    QStringList needles(QRandomGenerator &random, const QList<Recipe> &recipes)
    {
        QStringList list;
        for (int i = 0; i < 150; ++i) {
            const Recipe &recipe = recipes.at(random.bounded(recipes.size()));
            QString source = recipe.name;
            // Each line has a one in three chance of replacing the source, and a later line
            // replaces an earlier one. A recipe with one line thus keeps its name as the source
            // two times out of three.
            for (const auto &section : recipe.ingredientSectionList)
                for (const auto &ingredient : section.list)
                    if (random.bounded(3) == 0)
                        source = ingredient.text;
            // An empty source has no valid start to draw, so 0 is used and the needle cut from it
            // is empty.
            const qsizetype start = source.isEmpty() ? 0 : random.bounded(source.size());
            // Each round adds two needles, 300 in all: a cut of 1 to 6 units and a made-up text of
            // up to 4 pieces, which may be empty.
            list << source.mid(start, 1 + random.bounded(6)) << randomText(random, 4);
        }
        return list;
    }

    void compareAll(const QStringList &texts)
    {
        for (const QString &text : texts) {
            // The scan is the reference; the message reports its count. The first difference ends
            // the comparison.
            const QSet<QUuid> expected = scanned(text);
            if (search(text) != expected)
                QFAIL(qPrintable(QStringLiteral("the index and the scan differ for \"%1\" (%2 found by the scan)")
                                     .arg(text, QString::number(expected.size()))));
        }
    }

private slots:
    void init()
    {
        m_service = loadedService();
        QVERIFY(m_service);
    }

    void cleanup() { m_service.reset(); }

    void indexFindsWhatTheScanFinds()
    {
        QRandomGenerator random(20261229);
        QList<Recipe> recipes;
        for (int i = 0; i < 300; ++i)
            recipes << randomRecipe(random);
        // These rows go in through the fixture's insert and not through saveRecipe(), so the index
        // has to follow writes made directly on the database as well.
        QVERIFY(write(*m_service, [&](SqliteDatabase &database) { return insert(database, {}, recipes); }));
        compareAll(needles(random, recipes));

        // Renames, new ingredient lines, lines removed and recipes deleted, through the
        // service's own writes.
        bool done = false;
        for (int i = 0; i < 120; ++i) {
            // A reference into the list, so the edit changes the local copy too and the needles
            // drawn later come from the current texts.
            Recipe &recipe = recipes[random.bounded(recipes.size())];
            if (i % 3 == 0)
                recipe.name = randomText(random, 8);
            else
                recipe.ingredientSectionList = randomRecipe(random).ingredientSectionList;
            // "last" is copied when the callback is made, since i moves on before it runs.
            // Callbacks of earlier saves write false, so done ends up true when the callback of
            // save 119 comes last.
            m_service->saveRecipe(recipe, false, [&, last = i == 119](CoreDataService::WriteOutcome) { done = last; });
        }
        // The edits have to be finished before recipes are deleted and the two queries compared
        // again.
        QTRY_VERIFY(done);
        // takeAt() removes the recipe from the list as well, so none is deleted twice and no
        // needle comes from a deleted one; 260 of the 300 remain.
        for (int i = 0; i < 40; ++i)
            QCOMPARE(m_service->deleteRecipe(recipes.takeAt(random.bounded(recipes.size()))),
                CoreDataService::WriteOutcome::saved);
        compareAll(needles(random, recipes));
    }

    void deletedChildrenLeaveNoIndexRows()
    {
        Recipe soup = recipe(QStringLiteral("Soup"));
        soup.ingredientSectionList = {section({QStringLiteral("saffron"), QStringLiteral("water")})};
        QVERIFY(write(*m_service, [&](SqliteDatabase &database) { return insert(database, {}, {soup}); }));
        // The new section replaces the old one, so "saffron" and "water" must leave the index
        // while "leek" enters it.
        soup.ingredientSectionList = {section({QStringLiteral("leek")})};
        bool saved = false;
        m_service->saveRecipe(soup, false, [&](CoreDataService::WriteOutcome) { saved = true; });
        QTRY_VERIFY(saved);
        QCOMPARE(search(QStringLiteral("saffron")), QSet<QUuid>());
        QCOMPARE(search(QStringLiteral("leek")), QSet<QUuid>{soup.id});
        QCOMPARE(m_service->deleteRecipe(soup), CoreDataService::WriteOutcome::saved);
        // Each column is index rows minus table rows: a leftover index row makes it positive, a
        // missing one negative.
        SqliteStatement count = m_service->readContext()->database().prepare(QStringLiteral(
            "SELECT (SELECT count(*) FROM RecipeNameSearch) - (SELECT count(*) FROM RecipeEntity), "
            "(SELECT count(*) FROM IngredientTextSearch) - (SELECT count(*) FROM IngredientEntity)"));
        QCOMPARE(count.step(), SqliteStatement::Step::Row);
        QCOMPARE(count.int64(0), 0);
        QCOMPARE(count.int64(1), 0);
    }

    void longNeedlesUseTheIndexShortOnesScan_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("three letters") << "saf" << true;
        QTest::newRow("two letters") << "sa" << false;
        // The pair takes four UTF-16 units, but the limit of three counts characters, so this text
        // is scanned.
        QTest::newRow("two emoji are two characters") << "🍅🍅" << false;
        // A NUL sends the text to the scan although it is four characters long. It is joined from
        // pieces because a plain C string would end at the NUL.
        QTest::newRow("with a NUL") << QStringLiteral("sa") + QChar(0) + QStringLiteral("f") << false;
        // Characters with a meaning in the full-text syntax do not keep a text from the index; it
        // is still searched as text.
        QTest::newRow("quotes and operators") << "\"a\" OR b*" << true;
    }

    void longNeedlesUseTheIndexShortOnesScan()
    {
        QFETCH(QString, text);
        QFETCH(bool, indexed);
        const auto compiled = QueryCompiler::compile(nameOrIngredient(text));
        QVERIFY(std::holds_alternative<CompiledQuery>(compiled));
        const QString where = std::get<CompiledQuery>(compiled).where;
        // The compiled condition itself shows the way taken: MATCH for the index, instr for the
        // scan, and never both.
        QCOMPARE(where.contains(QLatin1String("MATCH")), indexed);
        QCOMPARE(where.contains(QLatin1String("instr")), !indexed);
    }

    void anOlderStoreIsIndexedWhenItOpens()
    {
        // A store as the previous version left it: its texts are found once the
        // migration has run.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("old.sqlite"));
        Recipe soup = recipe(QStringLiteral("Saffron soup"));
        soup.ingredientSectionList = {section({QStringLiteral("1 pinch of Crème fraîche")})};
        {
            // The statement and the connection end with this block, before the temporary folder
            // that holds their file is removed.
            SqliteDatabase database;
            QVERIFY(!database.open(path));
            QVERIFY(!StoreSchema::migrate(database));
            // Brings a freshly migrated store back to version 3 by dropping the search tables,
            // their triggers and one index. exec() and insert() return an error if they fail, so
            // "!" reads as success.
            QVERIFY(!database.exec(QStringLiteral(
                "DROP TABLE RecipeNameSearch; DROP TABLE IngredientTextSearch; "
                "DROP TRIGGER RecipeNameSearch_inserted; DROP TRIGGER RecipeNameSearch_renamed; "
                "DROP TRIGGER RecipeNameSearch_deleted; DROP TRIGGER IngredientTextSearch_inserted; "
                "DROP TRIGGER IngredientTextSearch_changed; DROP TRIGGER IngredientTextSearch_deleted; "
                "DROP INDEX RecipeEntity_url; PRAGMA user_version = 3")));
            // The triggers are gone at this point, so the recipe is stored without any index
            // entry. The next migration has to build the entries from the rows already there.
            QVERIFY(!insert(database, {}, {soup}));
            QVERIFY(!StoreSchema::migrate(database));
            // The double quotes inside the SQL strings make each word a full-text phrase. "creme"
            // has to find "Crème", which shows that the migration indexes the folded text.
            SqliteStatement find = database.prepare(QStringLiteral(
                "SELECT (SELECT count(*) FROM RecipeNameSearch WHERE RecipeNameSearch MATCH '\"saffron\"'), "
                "(SELECT count(*) FROM IngredientTextSearch WHERE IngredientTextSearch MATCH '\"creme\"')"));
            QCOMPARE(find.step(), SqliteStatement::Step::Row);
            QCOMPARE(find.int64(0), 1);
            QCOMPARE(find.int64(1), 1);
        }
    }
};

QTEST_GUILESS_MAIN(tst_SearchTextIndex)
#include "tst_SearchTextIndex.moc"
