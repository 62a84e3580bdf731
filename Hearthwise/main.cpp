// The main app's composition root: it builds the services, hands each its
// dependencies, wires the scene to them and loads the QML.
#include "App/HearthwiseApp.h"
#include "App/InstanceChannel.h"
#include "App/TerminationSignals.h"
#include "SelfTest/VisibleItemsProbe.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Featured/FeaturedViewModel.h"
#include "Lists/RecipeThumbnailProvider.h"
#include "SelfTest/QmlWarningCounter.h"
#include "Theme/Theme.h"
#include "Web/WebEngineStartup.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

namespace {

// `--gallery` shows the shared components instead of the app, `--dark` starts in the
// dark appearance, `--screenshot FILE` saves the first window as a PNG and quits,
// `--idiom phone|pad` picks the layout, `--visible-items FILE` keeps a description of
// what the window shows in FILE (for tests of several programs), `--startup-report`
// prints the resident memory once the first frame after the splash is drawn and
// quits (the start-up benchmark reads it); other arguments are links to open.
struct Options {
    bool selfTest = false;
    bool startupReport = false;
    bool gallery = false;
    bool dark = false;
    QString screenshot;
    QString idiom;
    QString visibleItems;
    QStringList links;
};

Options options(const QStringList &arguments)
{
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--self-test")
            options.selfTest = true;
        else if (argument == u"--startup-report")
            options.startupReport = true;
        else if (argument == u"--gallery")
            options.gallery = true;
        else if (argument == u"--dark")
            options.dark = true;
        else if (argument == u"--screenshot" && i + 1 < arguments.size())
            options.screenshot = arguments.at(++i);
        else if (argument == u"--idiom" && i + 1 < arguments.size())
            options.idiom = arguments.at(++i);
        else if (argument == u"--visible-items" && i + 1 < arguments.size())
            options.visibleItems = arguments.at(++i);
        else if (!argument.startsWith(u"--"))
            options.links << argument;
    }
    return options;
}

void saveScreenshotAndQuit(QQuickWindow *window, const QString &path, int delayMs)
{
    // Give asynchronous images a moment to arrive before grabbing.
    QTimer::singleShot(delayMs, window, [window, path] {
        const bool saved = window->grabWindow().save(path, "PNG");
        if (!saved)
            std::fprintf(stderr, "hearthwise: cannot save the screenshot to %s\n", qPrintable(path));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

void quitSelfTest(QGuiApplication &app, HearthwiseApp *hearthwise)
{
    // Loading the QML is the test: quit a moment after the splash gave way (or at
    // once in the unit-testing configuration, where the window stays empty).
    const auto quitSoon = [&app] { QTimer::singleShot(500, &app, [] { QCoreApplication::exit(QmlWarningCounter::count() ? 1 : 0); }); };
    if (hearthwise && hearthwise->scene().showsContent()
        && hearthwise->gate().screen() == SplashGate::Screen::splash) {
        QObject::connect(&hearthwise->gate(), &SplashGate::screenChanged, &app, quitSoon);
        QTimer::singleShot(15000, &app, [] { QCoreApplication::exit(1); });
    } else {
        quitSoon();
    }
}

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The report is of the first frame of the home screen with its rows: after the
// splash, once the store has answered the home screen's queries. It covers the
// store's load and check, the home screen's first reads and drawing them.
void reportStartup(QQmlEngine &engine, QQuickWindow *window, HearthwiseApp *hearthwise)
{
    const auto reportNextFrame = [window] {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
            std::printf("first-frame rss-kb=%ld\n", residentKilobytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }, Qt::SingleShotConnection);
        window->update();
    };
    const auto reportHome = [&engine, window, hearthwise, reportNextFrame] {
        if (hearthwise && hearthwise->gate().screen() != SplashGate::Screen::root) {
            std::fprintf(stderr, "hearthwise: the store did not load; no home screen to report\n");
            QCoreApplication::exit(1);
            return;
        }
        auto *home = engine.singletonInstance<FeaturedViewModel *>(qmlTypeId("Hearthwise", 1, 0, "FeaturedViewModel"));
        if (!home || home->isLoaded())
            reportNextFrame();
        else
            QObject::connect(home, &FeaturedViewModel::isLoadedChanged, window, reportNextFrame,
                             Qt::SingleShotConnection);
    };
    if (hearthwise && hearthwise->gate().screen() == SplashGate::Screen::splash)
        QObject::connect(&hearthwise->gate(), &SplashGate::screenChanged, window, reportHome,
                         Qt::SingleShotConnection);
    else
        reportHome();
    QTimer::singleShot(60000, window, [] { QCoreApplication::exit(1); });
}

} // namespace

int main(int argc, char *argv[])
{
    WebEngineStartup::prepare();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Savoro"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("dev.tolmerin"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    const Options opts = options(app.arguments());
    // Under --self-test a QML warning from our own files fails the run.
    if (opts.selfTest)
        QmlWarningCounter::install();

    // A logout's SIGTERM (or Ctrl-C) leaves the event loop, so the termination work runs.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, [] { QCoreApplication::quit(); });

    // A second start hands its links to the running app and ends; one that cannot
    // hand them over says so and ends too, without ever opening the store.
    InstanceChannel channel;
    const bool developerRun = opts.selfTest || opts.gallery || opts.startupReport || !opts.screenshot.isEmpty();
    if (!developerRun) {
        if (!channel.takePrimaryRole()) {
            constexpr int handOverMs = 3000;
            if (channel.sendToRunningInstance(opts.links, handOverMs))
                return 0;
            std::fprintf(stderr, "hearthwise: another instance is running but did not answer within %d seconds; "
                                 "not starting a second one\n", handOverMs / 1000);
            return 3;
        }
        if (!channel.listen())
            std::fprintf(stderr, "hearthwise: links from other starts cannot reach this one\n");
    }

    // The services go while the program's statics still live: work their threads are
    // still doing at the end (the search index's, say) must not meet them destroyed.
    const auto releaseServices = qScopeGuard([] { MainDependenciesResolver::instance().setResolver(nullptr); });
    // Made before the engine so that it outlives the QML that binds to it.
    std::unique_ptr<HearthwiseApp> hearthwise;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    bool pad = false;
    if (opts.gallery) {
        engine.load(QUrl(QStringLiteral("qrc:/HearthwiseUI/qml/Gallery.qml")));
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const RootNavigation::Idiom idiom = RootNavigation::idiomNamed(opts.idiom).value_or(
            RootNavigation::idiomForWidth(screen ? screen->availableGeometry().width() / 2 : 420));
        pad = idiom == RootNavigation::Idiom::pad;
        hearthwise = std::make_unique<HearthwiseApp>(idiom);
        QObject::connect(&channel, &InstanceChannel::messageReceived, hearthwise.get(), &HearthwiseApp::openURL);
        hearthwise->launch();
        AppScene::setInstance(&hearthwise->scene());
        // Installed before any screen asks for a picture: a provider that appears once a
        // list's first rows already asked is not found for those rows.
        engine.addImageProvider(QLatin1String(RecipeThumbnailProvider::providerId), new RecipeThumbnailProvider);
        engine.load(QUrl(QStringLiteral("qrc:/Hearthwise/qml/Main.qml")));
        for (const QString &link : opts.links)
            hearthwise->openURL(link);
    }
    if (engine.rootObjects().isEmpty())
        return 1;
    // A tablet's window is a tablet's size, so the wide layout has the room it is for.
    if (pad) {
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
            window->resize(1180, 820);
    }

    std::unique_ptr<VisibleItemsProbe> probe;
    if (!opts.visibleItems.isEmpty()) {
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
            probe = std::make_unique<VisibleItemsProbe>(window, opts.visibleItems);
    }

    if (opts.dark) {
        const int themeType = qmlTypeId("HearthwiseUI", 1, 0, "Theme");
        if (auto *theme = engine.singletonInstance<Theme *>(themeType))
            theme->setDark(true);
    }
    if (!opts.screenshot.isEmpty()) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        if (!window)
            return 1;
        if (hearthwise && hearthwise->gate().screen() == SplashGate::Screen::splash) {
            // The app's picture is of what follows the splash (or of the splash when
            // start-up takes longer than a quarter of a minute).
            QObject::connect(&hearthwise->gate(), &SplashGate::screenChanged, window,
                             [window, path = opts.screenshot] { saveScreenshotAndQuit(window, path, 1500); });
            saveScreenshotAndQuit(window, opts.screenshot, 15000);
        } else {
            saveScreenshotAndQuit(window, opts.screenshot, 1500);
        }
    }
    if (opts.selfTest)
        quitSelfTest(app, hearthwise.get());
    if (opts.startupReport) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        if (!window)
            return 1;
        reportStartup(engine, window, hearthwise.get());
    }
    const int status = app.exec();
    if (hearthwise)
        hearthwise->terminate();
    return status;
}
