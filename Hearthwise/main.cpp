// The main app's composition root.
#include "Theme/Theme.h"
#include "Web/WebEngineStartup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

namespace {

// Developer switches: `--gallery` shows the shared components instead of the app,
// `--dark` starts in the dark appearance, `--screenshot FILE` saves the first
// window as a PNG and quits.
struct DeveloperOptions {
    bool gallery = false;
    bool dark = false;
    QString screenshot;
};

DeveloperOptions developerOptions(const QStringList &arguments)
{
    DeveloperOptions options;
    options.gallery = arguments.contains(QStringLiteral("--gallery"));
    options.dark = arguments.contains(QStringLiteral("--dark"));
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    if (at >= 0 && at + 1 < arguments.size())
        options.screenshot = arguments.at(at + 1);
    return options;
}

void saveScreenshotAndQuit(QQuickWindow *window, const QString &path)
{
    // Give asynchronous images a moment to arrive before grabbing.
    QTimer::singleShot(1500, window, [window, path] {
        const bool saved = window->grabWindow().save(path, "PNG");
        if (!saved)
            std::fprintf(stderr, "hearthwise: cannot save the screenshot to %s\n", qPrintable(path));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    WebEngineStartup::prepare();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Savoro"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("dev.tolmerin"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    const bool selfTest = app.arguments().contains(QStringLiteral("--self-test"));
    const DeveloperOptions options = developerOptions(app.arguments());

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(options.gallery ? QStringLiteral("qrc:/HearthwiseUI/qml/Gallery.qml")
                                     : QStringLiteral("qrc:/Hearthwise/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (options.dark) {
        const int themeType = qmlTypeId("HearthwiseUI", 1, 0, "Theme");
        if (auto *theme = engine.singletonInstance<Theme *>(themeType))
            theme->setDark(true);
    }
    if (!options.screenshot.isEmpty()) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        if (!window)
            return 1;
        saveScreenshotAndQuit(window, options.screenshot);
    }

    if (selfTest) {
        // Loading the QML is the test: quit once the event loop has turned a few times.
        QTimer::singleShot(500, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
