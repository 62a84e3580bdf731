// The all-recipes list at 10,000 recipes, in two figures, each a ratio against a
// baseline timed in the same run:
//  - its first publish (rows read, sorted and in the row model) against SQL written by
//    hand that reads the same row fields in the same order (target: at most 2x);
//  - one recipe's favourite, toggled from the list, until its row shows it, against the
//    same at 100 recipes (target: at most 2x: a change must not cost the whole list).
//
//   bench_lists [--recipes N]

#include "../common/BenchAppGroup.h"
#include "../store/StoreGenerator.h"

#include "Lists/RecipeListViewModel.h"

#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/ListProvider.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/SqliteStatement.h"
#include "Data/CoreData/StoreContext.h"
#include "Dependencies/DependencyStorage.h"
#include "Dependencies/MainDependenciesResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int rounds = 5;
constexpr int toggles = 30;

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

struct Store
{
    std::shared_ptr<CoreDataService> service;
    std::shared_ptr<DependencyStorage> dependencies;
};

// A file store of `recipes` recipes in a folder of its own below the app group.
Store openStore(const QString &name, int recipes)
{
    const QString folder = qEnvironmentVariable("SAVORO_BENCH_GROUP") + u'/' + name;
    QDir().mkpath(folder);
    qputenv("SAVORO_GROUP_DIR", folder.toUtf8());
    Store store;
    store.service = std::make_shared<CoreDataService>(AppTarget::app);
    bool loaded = false, failed = false;
    QObject::connect(store.service.get(), &CoreDataService::persistentContainerDidChange, [&] { loaded = true; });
    QObject::connect(store.service.get(), &CoreDataService::persistentContainerDidFail, [&] { failed = true; });
    store.service->setupNewPersistentContainer(false, false);
    waitUntil([&] { return loaded || failed; });
    if (!loaded)
        return {};
    StoreGenerator::Shape shape;
    shape.recipes = recipes;
    shape.thumbnailBytes = 512;
    QList<RecipeCategory> categories;
    auto context = store.service->persistentContainer()->newBackgroundContext();
    // The generator runs its own transaction.
    if (StoreGenerator::fill(context->database(), shape, categories))
        return {};
    waitUntil([&] { return true; });
    store.dependencies = std::make_shared<DependencyStorage>();
    store.dependencies->store(store.service);
    store.dependencies->store(std::make_shared<ListProvider<RecipeCategory>>(
        store.service.get(), QList<SortDescriptor>{SortDescriptor{QStringLiteral("index"), true}}, std::nullopt));
    return store;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

struct HandRow
{
    QByteArray id;
    double created = 0, modified = 0, opened = 0;
    QString name;
    qint64 cookingTime = 0, openCount = 0;
    bool isFavorite = false;
};

// The baseline: the row fields of every recipe by name, into plain structures.
qsizetype handWrittenRead(SqliteDatabase &database)
{
    QList<HandRow> rows;
    SqliteStatement statement = database.prepare(QStringLiteral(
        "SELECT id, created, modified, name, cookingTime, isFavorite, openCount, opened FROM RecipeEntity "
        "ORDER BY name"));
    (void)statement.forEachRow([&](const SqliteStatement &row) {
        rows.append({row.blob(0), row.real(1), row.real(2), row.real(7), row.text(3), row.int64(4), row.int64(6),
            row.int64(5) != 0});
    });
    return rows.size();
}

double firstPublishMs(int expected)
{
    QElapsedTimer timer;
    timer.start();
    RecipeListViewModel model(RecipeCategory::all(), Sort(Sort::Kind::name, true));
    waitUntil([&] { return model.recipeViewModelList().size() == expected; });
    return timer.nsecsElapsed() / 1e6;
}

double baselineMs(CoreDataService &service, int expected)
{
    QElapsedTimer timer;
    timer.start();
    const qsizetype read = handWrittenRead(service.readContext()->database());
    const double ms = timer.nsecsElapsed() / 1e6;
    if (read != expected)
        std::fprintf(stderr, "baseline read %lld rows, expected %d\n", qlonglong(read), expected);
    return ms;
}

// Toggles the favourite of the list's middle row and waits until the row shows it.
double toggleMs(int recipes)
{
    Store store = openStore(QStringLiteral("toggle-%1").arg(recipes), recipes);
    if (!store.service)
        return -1;
    MainDependenciesResolver::instance().setResolver(store.dependencies);
    RecipeListViewModel model(RecipeCategory::all(), Sort(Sort::Kind::name, true));
    waitUntil([&] { return model.recipeViewModelList().size() == recipes; });
    QList<double> times;
    for (int i = 0; i < toggles; ++i) {
        const RecipeRowViewModel row = model.recipeViewModelList().at(recipes / 2);
        QElapsedTimer timer;
        timer.start();
        model.toggleFavorite(row);
        waitUntil([&] {
            const auto now = model.recipes()->row(row.id());
            return now && now->isFavorite != row.isFavorite;
        });
        times << timer.nsecsElapsed() / 1e6;
    }
    MainDependenciesResolver::instance().setResolver(nullptr);
    return median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    usePrivateAppGroup();
    QCoreApplication app(argc, argv);
    int recipes = 10000;
    const QStringList arguments = app.arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--recipes"));
    if (at >= 0 && at + 1 < arguments.size())
        recipes = arguments.at(at + 1).toInt();

    Store store = openStore(QStringLiteral("publish"), recipes);
    if (!store.service) {
        std::fprintf(stderr, "bench_lists: cannot make the store\n");
        return 1;
    }
    MainDependenciesResolver::instance().setResolver(store.dependencies);
    QList<double> publish, baseline;
    for (int round = 0; round < rounds; ++round) {
        baseline << baselineMs(*store.service, recipes);
        publish << firstPublishMs(recipes);
    }
    MainDependenciesResolver::instance().setResolver(nullptr);
    const double publishRatio = median(publish) / median(baseline);
    std::printf("first publish of %d rows: %.1f ms, hand-written read %.1f ms, ratio %.2f (target <= 2)\n", recipes,
        median(publish), median(baseline), publishRatio);

    const double small = toggleMs(100);
    const double large = toggleMs(recipes);
    const double toggleRatio = large / small;
    std::printf("favourite toggled to its row: %.2f ms at %d, %.2f ms at 100, ratio %.2f (target <= 2)\n", large,
        recipes, small, toggleRatio);
    return publishRatio <= 2 && toggleRatio <= 2 ? 0 : 2;
}
