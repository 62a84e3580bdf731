// The app's start with a big collection against its start with an empty one: each
// run is a new `hearthwise --startup-report` process, timed from its start to the
// home screen's first frame with its rows (the store checked and loaded, its queries
// answered), and its resident memory at that frame. Rows and pictures should load as
// they are shown, so neither may grow much with the store.
//
//   bench_startup [--recipes N] [--runs N]
#include "BenchAppGroup.h"
#include "StoreGenerator.h"

#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/PersistentContainer.h"
#include "Data/CoreData/StoreContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Start
{
    double milliseconds = -1;
    double residentKilobytes = -1;
};

// A home of its own for each collection: the store in its app group, and settings
// that say the welcome has been seen, so the first frame is the home screen's.
struct Collection
{
    QTemporaryDir group;
    QTemporaryDir home;

    bool prepare(int recipes)
    {
        const QString preferences = home.filePath(QStringLiteral("config/Savoro/Preferences"));
        QDir().mkpath(preferences);
        QFile settings(preferences + QStringLiteral("/Savoro.json"));
        if (!settings.open(QIODevice::WriteOnly)
            || settings.write(R"({"HearthwiseApp.needShowWelcome": {"bool": false}, "HearthwiseApp.1.0.needShowWhatsNew": {"bool": false}})")
                   < 0)
            return false;
        settings.close();
        return recipes == 0 || fill(recipes);
    }

    bool fill(int recipes)
    {
        qputenv("SAVORO_GROUP_DIR", group.path().toUtf8());
        CoreDataService service(AppTarget::app);
        bool settled = false;
        QObject::connect(&service, &CoreDataService::loadStateChanged, [&] {
            settled = service.loadState() == CoreDataService::LoadState::loaded
                      || service.loadState() == CoreDataService::LoadState::failed;
        });
        service.setupNewPersistentContainer(false, false);
        while (!settled)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        auto context = service.persistentContainer() ? service.persistentContainer()->newBackgroundContext() : nullptr;
        StoreGenerator::Shape shape;
        shape.recipes = recipes;
        QList<RecipeCategory> categories;
        return context && !StoreGenerator::fill(context->database(), shape, categories);
    }

    Start start() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SAVORO_GROUP_DIR"), group.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        process.start(QStringLiteral(SAVORO_APP), {QStringLiteral("--startup-report")});
        Start result;
        static const QRegularExpression report(QStringLiteral("first-frame rss-kb=(\\d+)"));
        QByteArray output;
        while (process.waitForReadyRead(120000)) {
            output += process.readAllStandardOutput();
            if (const auto match = report.match(QString::fromUtf8(output)); match.hasMatch()) {
                result.milliseconds = timer.nsecsElapsed() / 1e6;
                result.residentKilobytes = match.captured(1).toDouble();
                break;
            }
        }
        process.waitForFinished(30000);
        return result;
    }
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    usePrivateAppGroup();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    int recipes = 10000;
    int runs = 5;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == u"--recipes")
            recipes = std::max(1, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == u"--runs")
            runs = std::max(1, arguments.at(i + 1).toInt());
    }

    Collection empty;
    Collection full;
    if (!empty.prepare(0) || !full.prepare(recipes)) {
        std::printf("preparing the collections failed\n");
        return 2;
    }
    // Taken in turns, so a change in the machine's load falls on both alike.
    QList<double> emptyTimes, fullTimes, emptyMemory, fullMemory;
    for (int i = 0; i < runs; ++i) {
        const Start a = empty.start();
        const Start b = full.start();
        if (a.milliseconds < 0 || b.milliseconds < 0) {
            std::printf("a start did not reach its first frame\n");
            return 1;
        }
        emptyTimes << a.milliseconds;
        fullTimes << b.milliseconds;
        emptyMemory << a.residentKilobytes;
        fullMemory << b.residentKilobytes;
    }
    const double timeRatio = median(fullTimes) / median(emptyTimes);
    const double memoryRatio = median(fullMemory) / median(emptyMemory);
    std::printf("%d recipes with pictures against an empty store, median of %d starts each\n", recipes, runs);
    std::printf("start to first frame  %8.1f ms  empty %8.1f ms  ratio %.2f (target <= 1.5)\n", median(fullTimes),
        median(emptyTimes), timeRatio);
    std::printf("resident memory       %8.0f kB  empty %8.0f kB  ratio %.2f (target <= 1.5)\n", median(fullMemory),
        median(emptyMemory), memoryRatio);
    const bool within = timeRatio <= 1.5 && memoryRatio <= 1.5;
    std::printf("%s\n", within ? "within the targets" : "above a target");
    return within ? 0 : 1;
}
