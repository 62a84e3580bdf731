// The widget host's composition root.
//   hearthwise-widgets                     shows the placed widgets and keeps them current
//   hearthwise-widgets --add FAMILY [--category UUID]   places a widget
//   hearthwise-widgets --render FAMILY [--category UUID | --placeholder] --out FILE.png [--visible-items FILE.json]
//                                          (the named items drawn and their texts, for tests)
//   hearthwise-widgets --self-test         loads every layout and quits
#include "Host/FontWarmUp.h"
#include "Host/PngEncoder.h"
#include "Host/WidgetHost.h"
#include "Host/WidgetImageProvider.h"
#include "Host/WidgetInstanceStore.h"
#include "Host/WidgetWindow.h"
#include "Provider/Provider.h"

#include "Coding/UuidText.h"
#include "Foundation/AtomicFile.h"
#include "SelfTest/QmlWarningCounter.h"
#include "SelfTest/VisibleItemsProbe.h"

#include <Dispatch/SerialQueue.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(HearthwiseWidgetsPlugin)

using namespace Widgets;

namespace {

struct Options
{
    QString mode; // "host", "add", "render", "selfTest"
    QString family;
    QString category;
    QString out;
    QString visibleItems;
    bool placeholder = false;
};

Options options(const QStringList &arguments)
{
    Options options{QStringLiteral("host"), {}, {}, {}, {}, false};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString next = arguments.value(i + 1);
        if (argument == u"--self-test") {
            options.mode = QStringLiteral("selfTest");
        } else if (argument == u"--render" || argument == u"--add") {
            options.mode = argument.mid(2);
            options.family = next;
            ++i;
        } else if (argument == u"--category") {
            options.category = next;
            ++i;
        } else if (argument == u"--out") {
            options.out = next;
            ++i;
        } else if (argument == u"--visible-items") {
            options.visibleItems = next;
            ++i;
        } else if (argument == u"--placeholder") {
            options.placeholder = true;
        }
    }
    return options;
}

int fail(const char *message)
{
    std::fprintf(stderr, "hearthwise-widgets: %s\n", message);
    return 1;
}

CategorySelectionIntent configuration(const QString &category)
{
    if (category.isEmpty())
        return {};
    return CategorySelectionIntent{Category{category, category, std::nullopt, category, 0}};
}

int addWidget(const Options &options)
{
    const std::optional<WidgetFamily> family = familyFromName(options.family);
    if (!family)
        return fail("unknown widget family");
    QList<WidgetInstance> instances = WidgetInstanceStore::load();
    instances.append(WidgetInstance{UuidText::toText(QUuid::createUuid()), *family, configuration(options.category)});
    return WidgetInstanceStore::save(instances) ? 0 : fail("cannot save the placed widgets");
}

// The picture as PNG, replacing `out` whole or not at all (flushed to disk first).
bool savePicture(const QImage &image, const QString &out)
{
    const std::optional<QByteArray> bytes = PngEncoder::encode(image);
    if (!bytes) {
        std::fprintf(stderr, "hearthwise-widgets: cannot encode the picture\n");
        return false;
    }
    if (const std::optional<QString> error = AtomicFile::replace(out, *bytes)) {
        std::fprintf(stderr, "hearthwise-widgets: cannot save %s: %s\n", qPrintable(out), qPrintable(*error));
        return false;
    }
    return true;
}

// A render's only result is its picture, already on disk when this runs: the process
// ends without tearing down the engine, the read-only store and Qt, whose memory,
// threads and files the system reclaims anyway. Only the log lines still queued are
// written out first, since exit handlers do not run.
[[noreturn]] void endRender(int code)
{
    Scrivano::SerialQueueWorker::drainAll();
    std::fflush(nullptr);
    std::_Exit(code);
}

// A render waits for two things: the entry read from the store and the window that
// shows it. The store is asked first, so that its read runs while the layouts load.
struct RenderJob
{
    QString out;
    QString visibleItems;
    std::optional<CategoryRecipesEntry> entry;
    std::shared_ptr<WidgetWindow> window;
};

void drawWhenReady(const std::shared_ptr<RenderJob> &job)
{
    if (!job->entry || !job->window)
        return;
    job->window->show(*job->entry);
    // One turn of the event loop lets the layouts settle before the picture; what was
    // drawn is read after it, so both tell of the same frame.
    QTimer::singleShot(0, [job] {
        const bool saved = savePicture(job->window->grab(), job->out)
            && (job->visibleItems.isEmpty() || VisibleItemsProbe::writeOnce(job->window->window(), job->visibleItems));
        endRender(saved ? 0 : 1);
    });
}

WidgetImageProvider *addImages(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    auto *images = new WidgetImageProvider; // the engine owns it
    engine.addImageProvider(QStringLiteral("widget"), images);
    return images;
}

int render(const Options &options)
{
    const std::optional<WidgetFamily> family = familyFromName(options.family);
    if (!family || options.out.isEmpty())
        return fail("--render needs a family (small, medium, large, extraLarge, accessoryRectangular) and --out");
    // The picture replaces a file; a device or a pipe of that name is never replaced.
    for (const QString &path : {options.out, options.visibleItems}) {
        const QFileInfo target(path);
        if (!path.isEmpty() && target.exists() && !target.isFile())
            return fail("--out and --visible-items must name files");
    }
    // The fonts, the store's read and the engine's start run side by side; the layouts
    // need all three.
    const FontWarmUp fonts;
    Provider provider(Provider::Services::storeOnly);
    auto job = std::make_shared<RenderJob>();
    job->out = options.out;
    job->visibleItems = options.visibleItems;
    if (options.placeholder) {
        job->entry = provider.placeholder(*family);
    } else {
        provider.getTimeline(configuration(options.category), *family, [job](const Provider::Timeline &timeline) {
            job->entry = timeline.entries.constFirst();
            drawWhenReady(job);
        });
    }
    QQmlEngine engine;
    WidgetImageProvider *images = addImages(engine);
    job->window = std::make_shared<WidgetWindow>(engine, images, *family);
    if (!job->window->isValid())
        endRender(fail("cannot load the widget layouts")); // the store may still be reading
    drawWhenReady(job);
    // Never reached: the render ends once its picture is written.
    endRender(QCoreApplication::exec());
}

int selfTest(QQmlEngine &engine, WidgetImageProvider *images)
{
    // A warning from the layouts fails the run.
    QmlWarningCounter::install();
    for (const WidgetFamilyInfo &family : widgetFamilies()) {
        WidgetWindow window(engine, images, family.family);
        if (!window.isValid())
            return fail("a layout did not load");
        CategoryRecipesEntry entry{QDateTime::currentDateTimeUtc(), RecipeCategory::favorite(),
            Provider::placeholderRecipes(family.recipeCount)};
        window.show(entry);
        if (window.grab().size() != family.pointSize)
            return fail("a layout did not draw at its size");
    }
    return QmlWarningCounter::count() == 0 ? 0 : fail("the layouts gave warnings");
}

} // namespace

int main(int argc, char *argv[])
{
    const Options chosen = options(QStringList(argv, argv + argc));
    // Pictures and checks need no screen.
    if ((chosen.mode == u"render" || chosen.mode == u"selfTest") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Savoro"));
    app.setApplicationName(QStringLiteral("hearthwise-widgets"));

    if (chosen.mode == u"add")
        return addWidget(chosen);

    if (chosen.mode == u"render")
        return render(chosen);

    QQmlEngine engine;
    WidgetImageProvider *images = addImages(engine);
    if (chosen.mode == u"selfTest")
        return selfTest(engine, images);

    Provider provider;
    WidgetHost host(provider, engine, images);
    host.start();
    return app.exec();
}
