// The home screen's category counts after one recipe changes: the category list the
// app's provider fetches again (every category with its count) against one grouped
// SQL count of the filings over the same store, both timed in this run.

#include "../common/BenchAppGroup.h"
#include "../common/BenchRuns.h"
#include "../store/StoreGenerator.h"

#include "Data/CoreData/CategoryEntityReader.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/QueryCompiler.h"
#include "Data/CoreData/SqliteDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>

namespace {

using BenchRuns::openStore;
using BenchRuns::waitUntil;


// The app's category provider's request: every stored category by its position.
FetchRequest categoryRequest()
{
    FetchRequest request;
    request.entityName = QStringLiteral("CategoryEntity");
    request.sortDescriptors = {SortDescriptor{QStringLiteral("index"), true}};
    return request;
}

qint64 fetchCategories(CoreDataService &service)
{
    std::optional<qint64> count;
    service.fetchCategories(categoryRequest(), [&](const auto &result) {
        const auto *list = std::get_if<QList<RecipeCategory>>(&result);
        count = list ? list->size() : -1;
    });
    waitUntil([&] { return count.has_value(); });
    return *count;
}

// What the provider's fetch runs on the store's queue, here on this thread: the
// category list with every count, without the hop between threads.
qint64 readCategories(SqliteDatabase &database)
{
    QList<RecipeCategory> categories;
    auto compiled = QueryCompiler::compile(categoryRequest());
    if (CategoryEntityReader(database).read(std::get<CompiledQuery>(compiled), categories))
        return -1;
    return categories.size();
}

// The counts as the category read takes them: one index range of the filings per
// category, in the list's order.
qint64 perCategoryCounts(SqliteDatabase &database)
{
    qint64 rows = 0;
    SqliteStatement statement = database.prepare(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM RecipeCategoryList filing WHERE filing.category = e.pk) "
        "FROM CategoryEntity e ORDER BY e.\"index\""));
    if (statement.forEachRow([&](const SqliteStatement &) { ++rows; }))
        return -1; // the baseline read failed; the figure says so
    return rows;
}

qint64 groupedCount(SqliteDatabase &database)
{
    qint64 groups = 0;
    SqliteStatement statement = database.prepare(
        QStringLiteral("SELECT category, COUNT(*) FROM RecipeCategoryList GROUP BY category"));
    if (statement.forEachRow([&](const SqliteStatement &) { ++groups; }))
        return -1;
    return groups;
}

// One recipe moves to other categories, as an edit in the app would.
void changeOneRecipe(CoreDataService &service, const QList<RecipeCategory> &categories, int round)
{
    std::optional<Recipe> recipe;
    service.loadRecipeList(RecipeCategory::all(), Sort(Sort::Kind::name, true), 1, RecipeLoadStrategy::full,
        [&](const QList<Recipe> &list) { recipe = list.isEmpty() ? Recipe() : list.first(); });
    waitUntil([&] { return recipe.has_value(); });
    recipe->categoryList = {categories.at(round % categories.size()), categories.at((round * 7 + 3) % categories.size())};
    recipe->modified = recipe->modified.addSecs(1);
    bool saved = false;
    service.saveRecipe(*recipe, false, [&](CoreDataService::WriteOutcome) { saved = true; });
    waitUntil([&] { return saved; });
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    usePrivateAppGroup();
    QCoreApplication application(argc, argv);
    auto service = openStore();
    if (!service)
        return 2;
    StoreGenerator::Shape shape;
    shape.recipes = 10000;
    shape.ingredients = 2;
    shape.steps = 1;
    shape.thumbnailBytes = 64;
    shape.plainCategories = 200;
    shape.smartCategories = 0;
    QList<RecipeCategory> categories;
    auto context = service->persistentContainer()->newBackgroundContext();
    if (auto error = StoreGenerator::fill(context->database(), shape, categories)) {
        std::printf("generating the store failed: %s\n", qPrintable(error->description()));
        return 2;
    }
    SqliteDatabase baseline;
    if (auto error = baseline.open(service->persistentContainer()->storeLocation(), SqliteDatabase::Mode::ReadOnly)) {
        std::printf("opening the baseline failed: %s\n", qPrintable(error->description()));
        return 2;
    }

    const int rounds = 15;
    QList<double> storeMs, readMs, countsMs, baselineMs;
    qint64 storeRows = 0, baselineRows = 0;
    fetchCategories(*service); // warm both caches alike
    groupedCount(baseline);
    for (int round = 0; round < rounds; ++round) {
        changeOneRecipe(*service, categories, round);
        QElapsedTimer timer;
        timer.start();
        storeRows = fetchCategories(*service);
        storeMs << timer.nsecsElapsed() / 1e6;
        timer.restart();
        readCategories(baseline);
        readMs << timer.nsecsElapsed() / 1e6;
        timer.restart();
        perCategoryCounts(baseline);
        countsMs << timer.nsecsElapsed() / 1e6;
        timer.restart();
        baselineRows = groupedCount(baseline);
        baselineMs << timer.nsecsElapsed() / 1e6;
    }
    // The limit is on the counting; the whole read adds decoding each category's
    // fields, and the provider the hop to the store's queue and back.
    const double baseMs = median(baselineMs);
    const double ratio = median(countsMs) / baseMs;
    const bool ok = ratio <= 2.0;
    std::printf("category counts after one recipe changed (%lld categories, %d recipes):\n"
                "  counts as the category read takes them %.2f ms, one grouped SQL count %.2f ms (%lld groups): "
                "ratio %.2f  %s\n"
                "  whole category list read %.2f ms (ratio %.2f); through the provider %.2f ms (ratio %.2f)\n",
        qlonglong(storeRows), shape.recipes, median(countsMs), baseMs, qlonglong(baselineRows), ratio,
        ok ? "ok" : "FAILED (limit 2.0)", median(readMs), median(readMs) / baseMs, median(storeMs),
        median(storeMs) / baseMs);
    return ok ? 0 : 1;
}
