// The store's reads on a collection of 10,000 recipes, each timed against SQL written
// by hand that reads the same rows, in the same run: the full list, the category list
// with counts, and a name-or-ingredient text search. Also the peak memory of the full list
// against the size of the text it holds, measured in a fresh child process.
//
//   bench_store [--recipes N]

#include "HandWrittenReads.h"
#include "StoreGenerator.h"

#include "../common/BenchAppGroup.h"
#include "../common/BenchRuns.h"

#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/SqliteDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using BenchRuns::medianMs;
using BenchRuns::openStore;
using BenchRuns::waitUntil;




// The store's asynchronous read, waited for on the main thread as a screen would.
QList<Recipe> fetchRecipes(CoreDataService &service, const FetchRequest &request)
{
    // Empty until the callback has run, which tells an answer with no recipes from no answer yet.
    std::optional<QList<Recipe>> result;
    service.fetchRecipes(request, RecipeLoadStrategy::full, [&](const auto &value) {
        // A failed read also sets a value, an empty list, so the wait ends. The failure then shows
        // in compare, where the row counts differ.
        result = std::holds_alternative<QList<Recipe>>(value) ? std::get<QList<Recipe>>(value) : QList<Recipe>();
    });
    waitUntil([&] { return result.has_value(); });
    return result.value_or(QList<Recipe>());
}

// Waits in the same way as fetchRecipes, but this callback receives a plain list with no error
// alternative.
QList<RecipeCategory> loadCategories(CoreDataService &service)
{
    std::optional<QList<RecipeCategory>> result;
    service.loadAllCategoryList([&](const QList<RecipeCategory> &value) { result = value; });
    waitUntil([&] { return result.has_value(); });
    return result.value_or(QList<RecipeCategory>());
}

// A request left at its defaults has no predicate set here. Its counterpart is
// HandWrittenReads::fullLoad.
FetchRequest everyRecipe()
{
    return FetchRequest{};
}

// Must ask for the same recipes as HandWrittenReads::search, a match in the name or in an
// ingredient, or the row counts in compare will differ.
FetchRequest search()
{
    FetchRequest request;
    const QString term = StoreGenerator::searchTerm();
    request.predicate = QueryPredicate::Compound{QueryPredicate::CompoundType::or_,
        {QueryPredicate::NameContains{term}, QueryPredicate::IngredientTextContains{term}}};
    return request;
}


// Passes when the store takes at most twice the baseline's time and both return the same number of
// rows. A store time of 90 ms against 40 ms gives 2.25 and fails. The row check keeps a read that
// returns too little from passing as a fast one; it compares counts, not contents.
bool compare(const char *name, const std::function<qsizetype()> &store, const std::function<qsizetype()> &baseline)
{
    qsizetype storeRows = 0, baselineRows = 0;
    const double storeMs = medianMs(store, storeRows);
    const double baselineMs = medianMs(baseline, baselineRows);
    const double ratio = storeMs / baselineMs;
    const bool ok = ratio <= 2.0 && storeRows == baselineRows;
    std::printf("%-28s store %8.1f ms  hand-written SQL %8.1f ms  ratio %.2f  rows %lld/%lld  %s\n", name, storeMs,
        baselineMs, ratio, qlonglong(storeRows), qlonglong(baselineRows), ok ? "ok" : "FAILED (limit 2.0)");
    return ok;
}

// Reads one figure of this process from Linux's /proc. `field` includes the colon: for a line
// "VmRSS:   40000 kB" the rest after the name is trimmed and cut at the first space, which leaves
// 40000. The result is -1 when the file cannot be opened or has no such line.
qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The UTF-8 bytes of every text a full load puts into its records.
qint64 loadedTextBytes(SqliteDatabase &database)
{
    // length counts characters in a text but bytes in a blob, hence the casts: "crème" is 5
    // characters and 6 bytes. Without ifnull a single NULL column would make the recipe's whole
    // sum NULL and drop its other texts. total gives 0.0 for an empty table, where sum would give
    // NULL, and that is why the result is read as a real.
    SqliteStatement statement = database.prepare(QStringLiteral(
        "SELECT (SELECT total(length(CAST(name AS BLOB)) + ifnull(length(CAST(url AS BLOB)), 0) + "
        "ifnull(length(CAST(summary AS BLOB)), 0) + ifnull(length(CAST(yield AS BLOB)), 0)) FROM RecipeEntity) + "
        "(SELECT total(length(CAST(text AS BLOB))) FROM IngredientEntity) + "
        "(SELECT total(ifnull(length(CAST(title AS BLOB)), 0)) FROM IngredientSectionEntity) + "
        "(SELECT total(length(CAST(text AS BLOB))) FROM InstructionEntity) + "
        "(SELECT total(length(CAST(name AS BLOB))) FROM CategoryEntity)"));
    return statement.step() == SqliteStatement::Step::Row ? qint64(statement.real(0)) : -1;
}

// The same texts as the records hold them (UTF-16).
qint64 heldTextBytes(const QList<Recipe> &recipes)
{
    qint64 bytes = 0;
    // size() counts UTF-16 units of two bytes each, so "tomato" adds 12. A text that is not set
    // adds 0.
    auto add = [&](const QString &text) { bytes += text.size() * qint64(sizeof(QChar)); };
    for (const Recipe &recipe : recipes) {
        add(recipe.name);
        add(recipe.summary.value_or(QString()));
        add(recipe.yield.value_or(QString()));
        add(recipe.url ? recipe.url->toString() : QString());
        for (const auto &section : recipe.ingredientSectionList) {
            add(section.title.value_or(QString()));
            for (const auto &ingredient : section.list)
                add(ingredient.text);
        }
        for (const auto &step : recipe.instructions)
            add(step.text);
    }
    return bytes;
}

// In the child: the full load alone, with its memory figures on standard output.
int measureFullLoad()
{
    auto service = openStore();
    if (!service)
        return 2;
    // Taken once the store is open, so the cost of opening it is not charged to the load.
    const qint64 before = statusKilobytes("VmRSS:");
    const QList<Recipe> recipes = fetchRecipes(*service, everyRecipe());
    // VmHWM is the highest resident size since the process started and does not go down when
    // memory is freed. That is why the load needs a process of its own: in the parent, the peak of
    // generating the data would hide it.
    const qint64 peak = statusKilobytes("VmHWM:");
    // Read while `recipes` is still alive, so it shows what the loaded records keep in use. The
    // text sizes are worked out only after this, so that their own memory stays out of the three
    // figures.
    const qint64 after = statusKilobytes("VmRSS:");
    SqliteDatabase database;
    if (const auto error = database.open(service->persistentContainer()->storeLocation(), SqliteDatabase::Mode::ReadOnly))
        std::printf("opening the store failed: %s\n", qPrintable(error->description()));
    // compareMemory picks these six figures by position, separated by single spaces, so their
    // order and number must stay in step with it.
    std::printf("%lld %lld %lld %lld %lld %lld\n", qlonglong(before), qlonglong(peak), qlonglong(after),
        qlonglong(loadedTextBytes(database)), qlonglong(heldTextBytes(recipes)), qlonglong(recipes.size()));
    return 0;
}

// Runs the full load in a child process and requires its peak growth to stay under three times the
// text the records hold.
bool compareMemory()
{
    QProcess child;
    // Starts this same program again; main sees the argument and measures instead of generating a
    // store.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure-full-load")});
    // Gives the child two minutes. A child that could not open the store exits with 2 and is
    // reported here as a failure.
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        std::printf("full load memory: the measuring process failed\n");
        return false;
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    const qint64 before = figures.value(0).toLongLong() * 1024;
    // Growth is the child's peak less its size before the load, turned from kilobytes into bytes.
    // A start of 40000 and a peak of 100000 give 61,440,000 bytes; against 30,000,000 bytes of
    // held text the ratio is 2.05, which passes.
    const qint64 peakGrowth = figures.value(1).toLongLong() * 1024 - before;
    const qint64 heldGrowth = figures.value(2).toLongLong() * 1024 - before;
    const qint64 storedText = figures.value(3).toLongLong();
    const qint64 heldText = figures.value(4).toLongLong();
    // The records hold their texts as UTF-16; the store keeps them as UTF-8.
    const double ratio = double(peakGrowth) / double(heldText);
    // Only the ratio to the text in memory decides. The growth still held and the ratio to the
    // stored text are printed for information.
    const bool ok = ratio < 3.0;
    std::printf("full load memory (%lld recipes): peak grew %.1f MB (%.1f MB still held after the load)\n"
                "  text held by the records %.1f MB (UTF-16): ratio %.2f  %s\n"
                "  text as stored %.1f MB (UTF-8): ratio %.2f\n",
        figures.value(5).toLongLong(), peakGrowth / 1048576.0, heldGrowth / 1048576.0, heldText / 1048576.0, ratio,
        ok ? "ok" : "FAILED (limit 3.0)", storedText / 1048576.0, double(peakGrowth) / double(storedText));
    return ok;
}

} // namespace

// Exits with 0 when every comparison passes, 1 when one fails or the baseline cannot open the
// store, and 2 when the store cannot be set up or filled.
int main(int argc, char **argv)
{
    usePrivateAppGroup();
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // Must come before the store is generated, since the child only measures a load. value(1)
    // gives an empty string when there is no argument, so a plain run goes on.
    if (arguments.value(1) == QLatin1String("--measure-full-load"))
        return measureFullLoad();

    StoreGenerator::Shape shape;
    // A missing or non-numeric count becomes 0 through toInt.
    if (arguments.value(1) == QLatin1String("--recipes"))
        shape.recipes = arguments.value(2).toInt();
    auto service = openStore();
    if (!service)
        return 2;
    QElapsedTimer timer;
    timer.start();
    QList<RecipeCategory> categories;
    auto context = service->persistentContainer()->newBackgroundContext();
    if (auto error = StoreGenerator::fill(context->database(), shape, categories)) {
        std::printf("generating the store failed: %s\n", qPrintable(error->description()));
        return 2;
    }
    std::printf("generated %d recipes and %lld categories in %.1f s\n", shape.recipes, qlonglong(categories.size()),
        timer.elapsed() / 1000.0);

    // Opened after the fill has committed, on the service's own store file, so both sides read the
    // same rows. Read-only keeps the baseline from changing what is measured.
    SqliteDatabase baseline;
    if (const auto error = baseline.open(service->persistentContainer()->storeLocation(), SqliteDatabase::Mode::ReadOnly)) {
        std::printf("opening the store failed: %s\n", qPrintable(error->description()));
        return 1;
    }
    bool ok = compare("full list load", [&] { return fetchRecipes(*service, everyRecipe()).size(); },
        [&] { return HandWrittenReads::fullLoad(baseline).size(); });
    // &= does not short-circuit, so each comparison runs and prints its line even after an earlier
    // one has failed.
    ok &= compare("category list with counts", [&] { return loadCategories(*service).size(); },
        [&] { return HandWrittenReads::categoryList(baseline).size(); });
    ok &= compare("name-or-ingredient text search", [&] { return fetchRecipes(*service, search()).size(); },
        [&] { return HandWrittenReads::search(baseline, StoreGenerator::searchTerm()).size(); });
    ok &= compareMemory();
    return ok ? 0 : 1;
}
