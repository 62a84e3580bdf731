// The share extension's composition root. It reads the share request (links as
// arguments, a text/uri-list on standard input, or `--context FILE`), runs the
// controller, and ends when the request is completed, printing the completion as one
// JSON line on standard output: {"completed":true,"returningItems":N}.
// Developer switches: --self-test, --screenshot FILE (the editor once loaded), and
// --done-when-loaded (presses Done once the page filled the form).
#include "ExtensionContextReader.h"
#include "ShareViewController.h"

#include "Editor/AddRecipeViewModel.h"

#include "SelfTest/QmlWarningCounter.h"
#include "Web/WebEngineStartup.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)
Q_IMPORT_QML_PLUGIN(GleanlyPlugin)

namespace {

struct Options {
    bool selfTest = false;
    QString contextFile;
    QString screenshot;
    bool doneWhenLoaded = false;
    QStringList links;
};

Options options(const QStringList &arguments)
{
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--self-test")
            options.selfTest = true;
        else if (argument == u"--context" && i + 1 < arguments.size())
            options.contextFile = arguments.at(++i);
        else if (argument == u"--screenshot" && i + 1 < arguments.size())
            options.screenshot = arguments.at(++i);
        else if (argument == u"--done-when-loaded")
            options.doneWhenLoaded = true;
        else if (!argument.startsWith(u"--"))
            options.links << argument;
    }
    return options;
}

std::unique_ptr<ExtensionContext> readContext(const Options &options)
{
    if (!options.contextFile.isEmpty()) {
        QFile file(options.contextFile);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        return ExtensionContextReader::fromJson(file.readAll());
    }
    if (!options.links.isEmpty())
        return ExtensionContextReader::fromTexts(options.links);
    if (!isatty(STDIN_FILENO)) {
        QFile input;
        if (input.open(stdin, QIODevice::ReadOnly))
            return ExtensionContextReader::fromTexts(ExtensionContextReader::uriList(input.readAll()));
    }
    return nullptr;
}

void screenshotWhenLoaded(ShareViewController &controller, const QString &path)
{
    QObject::connect(&controller, &ShareViewController::editorShown, &controller, [&controller, path] {
        QTimer::singleShot(2500, &controller, [&controller, path] {
            if (QQuickWindow *window = controller.editorWindow())
                window->grabWindow().save(path, "PNG");
            QCoreApplication::exit(0);
        });
    });
}

// For unattended runs: Done as soon as the page has filled the form.
void doneWhenLoaded(ShareViewController &controller)
{
    QObject::connect(&controller, &ShareViewController::editorShown, &controller, [&controller] {
        AddRecipeViewModel *editor = controller.editor();
        if (!editor)
            return;
        const auto pressDone = [editor] {
            if (!editor->isLoading() && editor->canSave())
                editor->done();
        };
        QObject::connect(editor, &AddRecipeViewModel::isLoadingChanged, editor, pressDone);
        pressDone();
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
    const Options opts = options(app.arguments());

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    if (opts.selfTest) {
        // Loading the editor's window, with the services it reads, is the test; a QML
        // warning from our own files fails it.
        QmlWarningCounter::install();
        ExtensionDependencies dependencies(AppTarget::shareExtension);
        dependencies.configureDependenciesResolver();
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Gleanly/qml/ShareWindow.qml")));
        std::unique_ptr<QObject> root(component.create());
        if (!root) {
            std::fprintf(stderr, "gleanly: %s\n", qPrintable(component.errorString()));
            return 1;
        }
        QTimer::singleShot(500, &app, [] { QCoreApplication::exit(QmlWarningCounter::count() ? 1 : 0); });
        return app.exec();
    }

    // A request that cannot be read is a request without a context: the controller
    // takes its failure path.
    std::unique_ptr<ExtensionContext> context = readContext(opts);
    ExtensionContext none({});
    ExtensionContext *request = context ? context.get() : &none;
    // A request can end before the loop runs (nothing to share): the exit is queued.
    QObject::connect(request, &ExtensionContext::requestCompleted, &app, [](int returningItems) {
        std::printf("{\"completed\":true,\"returningItems\":%d}\n", returningItems);
        std::fflush(stdout);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });

    ShareViewController controller(request, &engine);
    if (!opts.screenshot.isEmpty())
        screenshotWhenLoaded(controller, opts.screenshot);
    if (opts.doneWhenLoaded)
        doneWhenLoaded(controller);
    controller.viewDidLoad();
    return app.exec();
}
