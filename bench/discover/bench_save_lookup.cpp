// The Discover save control's look-up of a page's address after a store change, at
// 100 and at 10,000 recipes: at the large size it may cost at most twice what it costs
// at the small one. Printed beside it: the same statement with the store's indexes
// switched off (a pass over every recipe), and the plan SQLite chose for it, so that a
// run shows the address index is what serves the look-up.
//
//   bench_save_lookup [--small N] [--large N] [--lookups N]

#include "../common/BenchRuns.h"
#include "../store/StoreGenerator.h"

#include "Data/CoreData/SourceUrlLookup.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/StoreSchema.h"
#include "Data/CoreData/StoreValues.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using BenchRuns::argument;

constexpr int rounds = 7;

struct Store
{
    QTemporaryDir folder;
    SqliteDatabase writer; // another program saving recipes
    SqliteDatabase reader; // the save control's connection
    int recipes = 0;
};

std::unique_ptr<Store> makeStore(int recipes)
{
    auto store = std::make_unique<Store>();
    store->recipes = recipes;
    const QString path = store->folder.filePath(QStringLiteral("Hearthwise.sqlite"));
    if (auto error = store->writer.open(path)) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(error->description()));
        return nullptr;
    }
    if (auto error = StoreSchema::migrate(store->writer)) {
        std::fprintf(stderr, "cannot migrate: %s\n", qPrintable(error->description()));
        return nullptr;
    }
    StoreGenerator::Shape shape;
    shape.recipes = recipes;
    shape.thumbnailBytes = 0;
    QList<RecipeCategory> categories;
    if (auto error = StoreGenerator::fill(store->writer, shape, categories)) {
        std::fprintf(stderr, "cannot fill: %s\n", qPrintable(error->description()));
        return nullptr;
    }
    if (auto error = store->reader.open(path, SqliteDatabase::Mode::ReadOnly)) {
        std::fprintf(stderr, "cannot open the reader: %s\n", qPrintable(error->description()));
        return nullptr;
    }
    return store;
}

// Half of the addresses are stored pages, half are pages never saved.
QList<QUrl> addresses(int recipes, int count)
{
    QList<QUrl> urls;
    for (int i = 0; i < count; ++i) {
        urls << (i % 2 ? QUrl(QStringLiteral("https://recipes.example.org/%1").arg(qint64(i) * 7919 % recipes))
                       : QUrl(QStringLiteral("https://recipes.example.org/unsaved/%1").arg(i)));
    }
    return urls;
}

std::optional<QUuid> findWithoutIndexes(SqliteDatabase &database, const QUrl &url)
{
    QString sql = SourceUrlLookup::sql();
    sql.replace(QStringLiteral("FROM RecipeEntity"), QStringLiteral("FROM RecipeEntity NOT INDEXED"));
    SqliteStatement statement = database.prepare(sql);
    statement.bind(1, StoreValues::urlText(url));
    if (statement.step() != SqliteStatement::Step::Row)
        return std::nullopt;
    return StoreValues::uuid(statement, 0);
}

using Lookup = std::optional<QUuid> (*)(SqliteDatabase &, const QUrl &);

// Microseconds per look-up, the median of the rounds; before each round another
// connection commits a change, as a save elsewhere does before the control looks again.
double microsecondsPerLookup(Store &store, const QList<QUrl> &urls, Lookup lookup, int &found)
{
    QList<double> times;
    for (int round = 0; round <= rounds; ++round) {
        SqliteStatement change = store.writer.prepare(
            QStringLiteral("UPDATE RecipeEntity SET openCount = openCount + 1 WHERE pk = ?"));
        change.bind(1, qint64(1 + round % store.recipes));
        if (auto error = change.run())
            std::fprintf(stderr, "the change failed: %s\n", qPrintable(error->description()));
        found = 0;
        QElapsedTimer timer;
        timer.start();
        for (const QUrl &url : urls)
            found += lookup(store.reader, url).has_value();
        if (round > 0) // the first round warms the caches
            times << timer.nsecsElapsed() / 1e3 / urls.size();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QString plan(SqliteDatabase &database)
{
    SqliteStatement explain = database.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + SourceUrlLookup::sql());
    QStringList details;
    while (explain.step() == SqliteStatement::Step::Row)
        details << explain.text(3);
    return details.join(QStringLiteral("; "));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int small = std::max(1, argument(app.arguments(), QStringLiteral("--small"), 100));
    const int large = std::max(1, argument(app.arguments(), QStringLiteral("--large"), 10000));
    const int lookups = std::max(2, argument(app.arguments(), QStringLiteral("--lookups"), 200));

    std::printf("filling %d and %d recipes...\n", small, large);
    std::fflush(stdout);
    auto smallStore = makeStore(small);
    auto largeStore = makeStore(large);
    if (!smallStore || !largeStore)
        return 2;

    const QString chosen = plan(largeStore->reader);
    const bool indexed = chosen.contains(QLatin1String("INDEX RecipeEntity_url"));
    std::printf("plan: %s\n", qPrintable(chosen));

    int smallFound = 0, largeFound = 0, smallScanFound = 0, largeScanFound = 0;
    const QList<QUrl> smallUrls = addresses(small, lookups), largeUrls = addresses(large, lookups);
    const double smallUs = microsecondsPerLookup(*smallStore, smallUrls, SourceUrlLookup::find, smallFound);
    const double largeUs = microsecondsPerLookup(*largeStore, largeUrls, SourceUrlLookup::find, largeFound);
    const double smallScanUs = microsecondsPerLookup(*smallStore, smallUrls, findWithoutIndexes, smallScanFound);
    const double largeScanUs = microsecondsPerLookup(*largeStore, largeUrls, findWithoutIndexes, largeScanFound);
    const double ratio = largeUs / smallUs;
    const bool same = smallFound == smallScanFound && largeFound == largeScanFound;
    const bool passes = indexed && same && ratio <= 2.0;
    std::printf("look-up after a change: %6d recipes %8.2f us, %6d recipes %8.2f us, ratio %.2f (limit 2.0)\n", small,
        smallUs, large, largeUs, ratio);
    std::printf("without the index:      %6d recipes %8.2f us, %6d recipes %8.2f us, ratio %.2f\n", small,
        smallScanUs, large, largeScanUs, largeScanUs / smallScanUs);
    std::printf("found %d/%d and %d/%d of %d addresses  %s\n", smallFound, smallScanFound, largeFound, largeScanFound,
        lookups,
        !indexed ? "FAILED (the address index is not used)"
        : !same  ? "FAILED (the index finds other recipes than the pass over all)"
        : passes ? "ok"
                 : "FAILED (limit 2.0)");
    return passes ? 0 : 1;
}
