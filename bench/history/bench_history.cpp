// Merging another program's writes: a child process (the share extension) commits N
// single-recipe transactions into the app's store while the app runs with its history
// observer and a recipe list. Reported: the merge time per transaction (one merge of all
// N by a program that has merged nothing yet), the time from the child's last commit to
// the app's list publishing all N, and both against reading those N recipes directly
// (the baseline, timed in the same run). Both should stay below 5x the baseline.
//
//   bench_history [--transactions N]

#include "../common/BenchAppGroup.h"

#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/EntityInserter.h"
#include "Data/CoreData/ListProvider.h"
#include "Data/CoreData/PersistentHistoryTracking/PersistentHistoryMerger.h"
#include "Data/CoreData/RecipeEntityReader.h"
#include "Data/CoreData/SqliteDatabase.h"

#include "Coding/ReferenceDate.h"
#include "Settings/KeyValueFileStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr double allowedRatio = 5.0;

qint64 monotonicMicroseconds()
{
    // CLOCK_MONOTONIC on Linux: one clock for both processes.
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

Recipe benchRecipe(int number)
{
    Recipe recipe;
    recipe.id = QUuid::createUuid();
    recipe.name = QStringLiteral("Recipe %1").arg(number);
    recipe.created = recipe.modified = ReferenceDate::epoch().addSecs(number);
    recipe.summary = QStringLiteral("A summary of recipe %1").arg(number);
    QList<Recipe::IngredientSection::Ingredient> lines;
    for (const char *line : {"200 g flour", "2 eggs", "a pinch of salt"})
        lines.append(Recipe::IngredientSection::Ingredient(QString::fromLatin1(line)));
    recipe.ingredientSectionList = {Recipe::IngredientSection(std::nullopt, lines)};
    recipe.instructions = {Recipe::Instruction(false, std::nullopt, QStringLiteral("Mix and bake."))};
    return recipe;
}

// Child: commit `count` transactions of one recipe each, then print the time of the last commit.
int commitRecipes(const QString &path, int count)
{
    PersistentContainer container(QStringLiteral("Hearthwise"), false);
    container.setStoreLocation(path);
    if (container.setup(AppTarget(AppTarget::shareExtension).rawValue(), false, false))
        return 2;
    auto context = container.newBackgroundContext();
    for (int i = 0; i < count; ++i) {
        const Recipe recipe = benchRecipe(i);
        const auto error = context->write([&](SqliteDatabase &database) -> std::optional<SqliteError> {
            auto inserted = EntityInserter::insertRecipe(database, recipe, false);
            if (const auto *failed = std::get_if<SqliteError>(&inserted))
                return *failed;
            return std::nullopt;
        });
        if (error)
            return 3;
    }
    std::printf("%lld\n", qlonglong(monotonicMicroseconds()));
    return 0;
}

double bestOf(int rounds, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    const QString group = usePrivateAppGroup();
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == QLatin1String("--commit"))
        return commitRecipes(arguments.value(2), arguments.value(3).toInt());
    const int count = arguments.value(1) == QLatin1String("--transactions") ? arguments.value(2).toInt() : 1000;

    CoreDataService service(AppTarget::app);
    bool loaded = false;
    QObject::connect(&service, &CoreDataService::persistentContainerDidChange, [&] { loaded = true; });
    service.setupNewPersistentContainer(false, false);
    waitUntil([&] { return loaded; });
    PersistentContainer *container = service.persistentContainer();
    const QString path = container->storeLocation();

    ListProvider<Recipe> recipes(&service, FetchRequest{});
    qint64 publishedAt = 0;
    QObject::connect(&recipes, &ListProviderBase::listChanged, [&] {
        if (recipes.list().size() >= count && publishedAt == 0)
            publishedAt = monotonicMicroseconds();
    });

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--commit"), path, QString::number(count)});
    waitUntil([&] { return child.state() == QProcess::NotRunning; });
    if (child.exitCode() != 0) {
        std::printf("the writing process failed (%d)\n", child.exitCode());
        return 2;
    }
    const qint64 lastCommitAt = QString::fromUtf8(child.readAllStandardOutput()).trimmed().toLongLong();
    waitUntil([&] { return publishedAt != 0; });
    const double endToEnd = (publishedAt - lastCommitAt) / 1000.0;

    // One program that has merged nothing yet merges all N at once.
    auto context = container->newBackgroundContext();
    KeyValueFileStore tokens(group + QStringLiteral("/bench-tokens.json"));
    double mergeTime = 0;
    qsizetype merged = 0;
    mergeTime = bestOf(3, [&] {
        tokens.removeObject(QStringLiteral("lastHistoryTransactionToken-bench"));
        PersistentHistoryMerger merger{*context, QStringLiteral("bench"), tokens, container->storeIdentifier()};
        auto result = merger.merge();
        if (const auto *list = std::get_if<QList<PersistentHistoryTransaction>>(&result))
            merged = list->size();
    });

    const double baseline = bestOf(3, [&] {
        CompiledQuery query;
        query.table = QStringLiteral("RecipeEntity");
        QList<Recipe> read;
        if (const auto error = RecipeEntityReader(context->database()).read(query, RecipeLoadStrategy::full, read))
            std::printf("reading the recipes failed: %s\n", qPrintable(error->description()));
    });

    std::printf("transactions merged: %lld of %d\n", qlonglong(merged), count);
    std::printf("baseline, reading the %d recipes directly: %.2f ms\n", count, baseline);
    std::printf("merge: %.1f us per transaction, %.2f ms in all, %.2fx the baseline\n", mergeTime * 1000 / count,
        mergeTime, mergeTime / baseline);
    std::printf("last commit to the list publishing it: %.2f ms, %.2fx the baseline\n", endToEnd, endToEnd / baseline);
    const bool within = merged == count && mergeTime / baseline < allowedRatio && endToEnd / baseline < allowedRatio;
    std::printf("%s (limit %.0fx)\n", within ? "within the limit" : "OVER THE LIMIT", allowedRatio);
    return within ? 0 : 1;
}
