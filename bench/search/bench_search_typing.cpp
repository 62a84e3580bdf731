// Typing "chicken" letter by letter into the search model over 10,000 recipes with
// ten ingredient lines each (one in twenty has chicken): for each keystroke, the
// time from setting the text to the results published in the model, against the
// bare SQL of the same query run once on a connection of its own, reading the rows
// the results show (the recipes' fields and their ingredient lines). The median
// over the rounds of the whole word may be at most twice the SQL; the one-letter
// case is printed too.
//
//   bench_search_typing [--recipes N] [--rounds N]  (default 7 rounds)

#include "SearchCollection.h"

#include "../common/BenchAppGroup.h"
#include "../common/BenchRuns.h"

#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/ListProvider.h"
#include "Data/CoreData/QueryCompiler.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Search/RecipeSearchViewModel.h"
#include "Search/SearchQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using BenchRuns::openStore;
using BenchRuns::argument;
using BenchRuns::waitUntil;

// The recipe query of the search for `text`, as the store compiles it, with the
// ingredient lines of the recipes it selects.
qsizetype bareSql(SqliteDatabase &database, const QString &text)
{
    FetchRequest request;
    request.predicate = SearchQuery::recipePredicate(text, {});
    const CompiledQuery query = std::get<CompiledQuery>(QueryCompiler::compile(request));
    SqliteStatement recipes = database.prepare(query.selectSql(QStringLiteral(
        "e.pk, e.id, e.name, e.created, e.modified, e.cookingTime, e.isFavorite, e.opened, e.openCount")));
    recipes.bindAll(query.selectArguments());
    SqliteStatement lines = database.prepare(QStringLiteral(
        "SELECT i.text FROM IngredientSectionEntity AS s JOIN IngredientEntity AS i ON i.section = s.pk "
        "WHERE s.recipe = ? ORDER BY s.\"index\", i.\"index\""));
    qsizetype rows = 0;
    QStringList texts;
    while (recipes.step() == SqliteStatement::Step::Row) {
        ++rows;
        texts << recipes.text(2);
        lines.reset();
        lines.bind(1, recipes.int64(0));
        while (lines.step() == SqliteStatement::Step::Row)
            texts << lines.text(0);
    }
    return rows;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    usePrivateAppGroup();
    QCoreApplication app(argc, argv);
    SearchCollection::Shape shape;
    shape.recipes = argument(app.arguments(), QStringLiteral("--recipes"), 10000);
    const int rounds = argument(app.arguments(), QStringLiteral("--rounds"), 7);

    auto service = openStore();
    if (!service)
        return 2;
    auto context = service->persistentContainer()->newBackgroundContext();
    if (auto error = SearchCollection::fill(context->database(), shape)) {
        std::printf("filling the store failed: %s\n", qPrintable(error->description()));
        return 2;
    }
    SqliteDatabase baseline;
    if (auto error = baseline.open(service->persistentContainer()->storeLocation(), SqliteDatabase::Mode::ReadOnly)) {
        std::printf("opening the baseline connection failed: %s\n", qPrintable(error->description()));
        return 2;
    }

    ListProvider<RecipeCategory> categories(service.get(), {}, std::nullopt);
    RecipeSearchViewModel model(service.get(), &categories, {});
    const QString word = SearchCollection::commonWord();
    QList<QList<double>> keystrokes(word.size()), sql(word.size());
    QList<qsizetype> results(word.size());
    for (int round = 0; round <= rounds; ++round) {
        model.setSearchText(QString());
        waitUntil([&] { return !model.isSearching(); });
        for (qsizetype letters = 1; letters <= word.size(); ++letters) {
            const QString text = word.left(letters);
            QElapsedTimer timer;
            timer.start();
            model.setSearchText(text);
            waitUntil([&] { return !model.isSearching(); });
            const double typed = timer.nsecsElapsed() / 1e6;
            timer.restart();
            const qsizetype rows = bareSql(baseline, text);
            const double bare = timer.nsecsElapsed() / 1e6;
            if (round == 0)
                continue; // warm-up
            keystrokes[letters - 1] << typed;
            sql[letters - 1] << bare;
            results[letters - 1] = model.recipeViewModelList().size();
            if (rows != results[letters - 1])
                std::printf("\"%s\": the model shows %lld recipes, the SQL selects %lld\n", qPrintable(text),
                    qlonglong(results[letters - 1]), qlonglong(rows));
        }
    }

    bool ok = true;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const double typed = median(keystrokes[i]), bare = median(sql[i]);
        const double ratio = typed / bare;
        const bool whole = i == word.size() - 1;
        if (whole)
            ok = ratio <= 2.0;
        std::printf("%-10s keystroke to results %8.2f ms   bare SQL %8.2f ms   ratio %5.2f   results %6lld  %s\n",
            qPrintable(u'"' + word.left(i + 1) + u'"'), typed, bare, ratio, qlonglong(results[i]),
            whole ? (ok ? "ok" : "FAILED (limit 2.0)") : "");
    }
    return ok ? 0 : 1;
}
