// Name-or-ingredient search at two collection sizes, 5,000 and 50,000 recipes with
// ten ingredient lines each, the same number of recipes matching at both: the
// store's query (the index for three letters or more) at the large size may cost at
// most three times what it costs at the small one. The plain scan of the folded
// texts is printed beside it for comparison.
//
//   bench_search_scaling [--small N] [--large N]

#include "SearchCollection.h"

#include "../common/BenchRuns.h"

#include "Data/CoreData/FoldedText.h"
#include "Data/CoreData/QueryCompiler.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/StoreSchema.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using BenchRuns::argument;
using BenchRuns::medianMs;

// States the same condition as the WHERE clause in runScan, name or ingredient text, so main can
// demand equal row counts from the two.
FetchRequest nameOrIngredient(const QString &text)
{
    FetchRequest request;
    request.predicate = QueryPredicate::Compound{QueryPredicate::CompoundType::or_,
        {QueryPredicate::NameContains{text}, QueryPredicate::IngredientTextContains{text}}};
    return request;
}

// The recipe rows the store's query selects (their key and name), counted.
qsizetype runStoreQuery(SqliteDatabase &database, const CompiledQuery &query)
{
    // Reads the same two columns as runScan, so the timings differ by how the rows are found and
    // not by what is read from them.
    SqliteStatement statement = database.prepare(query.selectSql(QStringLiteral("e.pk, e.name")));
    statement.bindAll(query.selectArguments());
    qsizetype rows = 0;
    // SQLite works out rows as it is stepped, so the query has to run to its end for the timing to
    // cover all of it.
    while (statement.step() == SqliteStatement::Step::Row)
        ++rows;
    return rows;
}

qsizetype runScan(SqliteDatabase &database, const QString &text)
{
    // A substring test with instr cannot use an index, so the cost grows with the collection.
    // EXISTS stops at the first matching line and keeps a recipe with several such lines to one
    // row. ?1 stands in two places but takes a single bind.
    SqliteStatement statement = database.prepare(QStringLiteral(
        "SELECT e.pk, e.name FROM RecipeEntity AS e WHERE instr(e.nameFolded, ?1) > 0 OR EXISTS (SELECT 1 FROM "
        "IngredientSectionEntity AS s JOIN IngredientEntity AS i ON i.section = s.pk WHERE s.recipe = e.pk "
        "AND instr(i.textFolded, ?1) > 0)"));
    statement.bind(1, FoldedText::fold(text));
    qsizetype rows = 0;
    while (statement.step() == SqliteStatement::Step::Row)
        ++rows;
    return rows;
}

// Members are destroyed in reverse order, so the database goes before the folder removes the files
// under it. Keep the folder first.
struct Collection
{
    QTemporaryDir folder;
    SqliteDatabase database;
};

std::unique_ptr<Collection> makeCollection(int recipes)
{
    auto collection = std::make_unique<Collection>();
    const QString path = collection->folder.filePath(QStringLiteral("Hearthwise.sqlite"));
    // Only the recipe count changes. rareRecipes keeps its default of 25, so a rare word has 25
    // recipes to find among 5,000 or 50,000, and the ratio reflects the search rather than longer
    // results.
    SearchCollection::Shape shape;
    shape.recipes = recipes;
    if (auto error = collection->database.open(path)) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(error->description()));
        return nullptr;
    }
    // The schema has to be in place before fill can insert. As with open, a returned error means
    // failure, and the caller gets null.
    if (auto error = StoreSchema::migrate(collection->database)) {
        std::fprintf(stderr, "cannot migrate: %s\n", qPrintable(error->description()));
        return nullptr;
    }
    if (auto error = SearchCollection::fill(collection->database, shape)) {
        std::fprintf(stderr, "cannot fill: %s\n", qPrintable(error->description()));
        return nullptr;
    }
    return collection;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int small = argument(app.arguments(), QStringLiteral("--small"), 5000);
    const int large = argument(app.arguments(), QStringLiteral("--large"), 50000);

    std::printf("filling %d and %d recipes...\n", small, large);
    std::fflush(stdout);
    auto smallCollection = makeCollection(small);
    auto largeCollection = makeCollection(large);
    if (!smallCollection || !largeCollection)
        return 2;

    const QString rare = SearchCollection::rareWord();
    bool ok = true;
    // For "saffron" these are "saf", "saffr", the whole word, a capitalised phrase and "sa", which
    // is too short for the index.
    for (const QString &text : {rare.left(3), rare.left(5), rare, QStringLiteral("Saffron threads"), rare.left(2)}) {
        const auto compiled = QueryCompiler::compile(nameOrIngredient(text));
        const CompiledQuery &query = std::get<CompiledQuery>(compiled);
        // Taken from the compiled SQL rather than from the text's length, so the limit applies
        // exactly where the compiler chose a full-text MATCH.
        const bool indexed = query.where.contains(QLatin1String("MATCH"));
        qsizetype smallRows = 0, largeRows = 0, scanSmallRows = 0, scanLargeRows = 0;
        const double smallMs = medianMs([&] { return runStoreQuery(smallCollection->database, query); }, smallRows);
        const double largeMs = medianMs([&] { return runStoreQuery(largeCollection->database, query); }, largeRows);
        const double scanSmallMs = medianMs([&] { return runScan(smallCollection->database, text); }, scanSmallRows);
        const double scanLargeMs = medianMs([&] { return runScan(largeCollection->database, text); }, scanLargeRows);
        const double ratio = largeMs / smallMs;
        const bool same = smallRows == scanSmallRows && largeRows == scanLargeRows;
        // Differing rows fail any text, while the ratio counts only for indexed ones: 0.2 ms
        // against 0.5 ms is 2.5 and passes, 0.2 ms against 0.7 ms is 3.5 and fails.
        const bool passes = same && (!indexed || ratio <= 3.0);
        ok = ok && passes;
        std::printf("%-18s %-7s %6d: %8.3f ms  %6d: %8.3f ms  ratio %6.2f  rows %lld/%lld  "
                    "(scan %8.3f ms / %8.3f ms)  %s\n",
            qPrintable(u'"' + text + u'"'), indexed ? "index" : "scan", small, smallMs, large, largeMs, ratio,
            qlonglong(smallRows), qlonglong(largeRows), scanSmallMs, scanLargeMs,
            !same ? "FAILED (the scan finds other rows)" : indexed ? (passes ? "ok" : "FAILED (limit 3.0)") : "(no index below three letters)");
    }
    return ok ? 0 : 1;
}
