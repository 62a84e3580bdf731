// A cold render of each widget family from a store of 10,000 recipes with pictures,
// against a cold render of an empty QML window of the same size by a plain Qt Quick
// program (bench_widget_empty_window): both are new processes, so the ratio shows what
// the widget's reads and layouts add to starting Qt.
//
//   bench_widget_render [--recipes N] [--runs N]
#include "BenchAppGroup.h"
#include "StoreGenerator.h"

#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/PersistentContainer.h"
#include "Data/CoreData/StoreContext.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Milliseconds of one cold run of `program`, or -1 when it failed.
double runMs(const QString &program, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::printf("a render failed: %s\n", qPrintable(arguments.join(QLatin1Char(' '))));
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

struct Pair
{
    double widget = -1;
    double empty = -1;
};

// The two programs run by turns, so that the machine's load moves both alike.
Pair medianPair(int runs, const QStringList &widgetArguments, const QStringList &emptyArguments)
{
    QList<double> widget, empty;
    for (int i = 0; i < runs; ++i) {
        const double w = runMs(QStringLiteral(SAVORO_WIDGET_HOST), widgetArguments);
        const double e = runMs(QStringLiteral(SAVORO_EMPTY_WINDOW), emptyArguments);
        if (w < 0 || e < 0)
            return {};
        widget << w;
        empty << e;
    }
    return {median(widget), median(empty)};
}

} // namespace

int main(int argc, char **argv)
{
    usePrivateAppGroup();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();

    StoreGenerator::Shape shape;
    int runs = 5;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == u"--recipes")
            shape.recipes = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == u"--runs")
            runs = std::max(1, arguments.at(i + 1).toInt());
    }

    QList<RecipeCategory> categories;
    {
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
        if (!context || StoreGenerator::fill(context->database(), shape, categories)) {
            std::printf("generating the store failed\n");
            return 2;
        }
    }
    std::printf("store: %d recipes with pictures, %lld categories; median of %d cold runs\n", shape.recipes,
        qlonglong(categories.size()), runs);

    // "All recipes" holds every recipe, so the read really runs over the whole store.
    const QString category = QStringLiteral("00000000-0000-0000-0000-000000000001");
    QTemporaryDir out;
    bool withinTarget = true;
    const struct { const char *name; int width, height; } families[] = {
        {"small", 170, 170}, {"medium", 364, 170}, {"large", 364, 382}, {"extraLarge", 715, 338},
        {"accessoryRectangular", 172, 76}};
    for (const auto &family : families) {
        const QString png = out.filePath(QString::fromLatin1(family.name) + QStringLiteral(".png"));
        const Pair pair = medianPair(runs,
            {QStringLiteral("--render"), QString::fromLatin1(family.name), QStringLiteral("--category"), category,
                QStringLiteral("--out"), png},
            {QString::number(family.width), QString::number(family.height), png});
        const double widget = pair.widget;
        const double empty = pair.empty;
        if (widget < 0 || empty < 0)
            return 1;
        const double ratio = widget / empty;
        withinTarget &= ratio <= 1.5;
        std::printf("%-22s widget %7.1f ms   empty window %7.1f ms   ratio %.2f (target <= 1.5)\n", family.name,
            widget, empty, ratio);
    }
    std::printf("%s\n", withinTarget ? "all families within the target" : "some family above the target");
    return withinTarget ? 0 : 1;
}
