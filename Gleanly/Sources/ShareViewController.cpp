/*
 * Takes a share request from start to completion. viewDidLoad picks one URL attachment and starts
 * its load; the result is queued to the main thread, where it either opens the editor window or
 * ends the request as a failure. Closing the editor leads to finishOnClose, which reports whether
 * the recipe was saved. Each of these endings sends a share_extension_close event, drains the logs
 * and only then completes the request, because listeners may quit the program on completion.
 */
#include "ShareViewController.h"

#include "App/AppDelegate.h"
#include "Editor/AddRecipeViewModel.h"

#include "Data/Analytics/AnalyticsGateway.h"
#include "Logging/ProgramLoggers.h"

#include <Handlers/FileLogHandler.h>
#include <Handlers/MultiLogHandler.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

namespace {

Scrivano::Logger &shareLogger()
{
    return ProgramLoggers::share();
}

void logLine(Scrivano::Level level, const QString &line)
{
    shareLogger().logUncategorised(level, line.toStdString());
}

// How the failure event prints an optional error: "nil", or "Optional(<error>)".
QString optionalErrorText(const std::optional<QString> &error)
{
    return error ? QStringLiteral("Optional(") + *error + QLatin1Char(')') : QStringLiteral("nil");
}

// File handlers are looked for only directly inside a MultiLogHandler; any other handler is passed
// over.
void flush(const Scrivano::Logger &logger)
{
    if (auto multi = std::dynamic_pointer_cast<Scrivano::MultiLogHandler>(logger.handler())) {
        for (const auto &handler : multi->handlers()) {
            if (auto file = std::dynamic_pointer_cast<Scrivano::FileLogHandler>(handler))
                file->flush();
        }
    }
}

} // namespace

ShareViewController::ShareViewController(ExtensionContext *context, QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_engine(engine)
{
}

ShareViewController::~ShareViewController()
{
    // The window is created without a parent, so the controller deletes it. If it is already gone,
    // the QPointer is null and the delete does nothing.
    delete m_window;
}

AddRecipeViewModel *ShareViewController::editor() const
{
    // Null until showEditor has made the window, and again once the window is destroyed.
    return m_window ? m_window->findChild<AddRecipeViewModel *>() : nullptr;
}

void ShareViewController::drainLogs()
{
    flush(ProgramLoggers::share());
    flush(ProgramLoggers::kit());
    flush(AnalyticsGateway::dependencies().logger);
}

void ShareViewController::viewDidLoad()
{
    // Analytics is set up first because the open event below, and the close event of every ending,
    // go through it.
    AnalyticsGateway::setup();
    AppDelegate::toggleFakeSync();
    m_dependencies.configureDependenciesResolver();
    logLine(Scrivano::Level::info, QStringLiteral("Расширение запущено"));
    AnalyticsGateway::logEvent(QStringLiteral("share_extension_open"));

    if (!m_context || m_context->inputItems().isEmpty())
        return noContent();
    // Only the first input item is looked at.
    const InputItem &first = m_context->inputItems().constFirst();
    if (!first.isExtensionItem || first.attachments.isEmpty())
        return noContent();
    for (const ItemProvider &attachment : first.attachments) {
        if (!attachment.hasItemConformingTo(ItemProvider::urlType))
            continue;
        // The load finishes after this method has returned, so the callback holds QPointers, which
        // turn null if the controller or the context is destroyed meanwhile.
        QPointer<ShareViewController> self(this);
        QPointer<ExtensionContext> context(m_context);
        attachment.loadItem(ItemProvider::urlType,
                            [self, context](const QVariant &item, const std::optional<QString> &error) {
                                handleLoadedItem(self, item, error, context);
                            });
        // One load per request: later URL attachments are not tried, even if this load fails.
        return;
    }
    noContent();
}

void ShareViewController::noContent()
{
    // Unlike failToLoad, this close event carries no error parameter, since no load was started.
    logLine(Scrivano::Level::error, QStringLiteral("Ошибка получения контента"));
    AnalyticsGateway::logEvent(QStringLiteral("share_extension_close"), QVariantMap{{QStringLiteral("success"), false}});
    drainLogs();
    if (m_context)
        m_context->completeRequest(0);
}

void ShareViewController::handleLoadedItem(QPointer<ShareViewController> controller, const QVariant &item,
                                           const std::optional<QString> &error, QPointer<ExtensionContext> context)
{
    // Loads may report on any thread; the rest runs on the main thread.
    QObject *mainThread = context ? static_cast<QObject *>(context.data()) : QCoreApplication::instance();
    // The queued call belongs to its receiver: if the context is destroyed before the call runs,
    // Qt drops it. The application object stands in when the context is already gone.
    QMetaObject::invokeMethod(mainThread, [controller, item, error, context] {
        presentImportedRecipe(controller, item, error, context);
    }, Qt::QueuedConnection);
}

void ShareViewController::presentImportedRecipe(QPointer<ShareViewController> controller, const QVariant &item,
                                                const std::optional<QString> &error, QPointer<ExtensionContext> context)
{
    // Static, so that the request can still be ended when the controller is gone. A web URL opens
    // the editor even if an error came with it. A QString item fails the type test whatever its
    // text, and with no error given the event then reports "nil".
    if (controller && item.typeId() == QMetaType::QUrl) {
        const QUrl url = item.toUrl();
        // Only web pages are imported: a file or any other scheme is refused here.
        if (url.scheme() == u"http" || url.scheme() == u"https") {
            controller->showEditor(url);
            return;
        }
    }
    failToLoad(error, context);
}

void ShareViewController::failToLoad(const std::optional<QString> &error, ExtensionContext *context)
{
    // A refused link usually comes without an error; then the critical line is skipped, but the
    // event is sent and the request ends all the same.
    if (error) {
        shareLogger().critical(Scrivano::Error{"ItemProvider", 0, {}, error->toStdString()}, "Failed to load content",
                               Scrivano::Category::general);
    }
    AnalyticsGateway::logEvent(QStringLiteral("share_extension_close"),
                               QVariantMap{{QStringLiteral("success"), false},
                                           {QStringLiteral("error"), optionalErrorText(error)}});
    drainLogs();
    if (context)
        context->completeRequest(0);
}

void ShareViewController::showEditor(const QUrl &url)
{
    QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/Gleanly/qml/ShareWindow.qml")));
    // The link is passed as an initial property, so it is set before the component's creation
    // completes.
    QObject *object = component.createWithInitialProperties({{QStringLiteral("link"), url.toString()}});
    m_window = qobject_cast<QQuickWindow *>(object);
    if (!m_window) {
        // The object is null if creation failed, or not null if the root is no QQuickWindow; the
        // delete covers both.
        delete object;
        logLine(Scrivano::Level::error, QStringLiteral("The editor cannot be shown: ") + component.errorString());
        failToLoad(std::nullopt, m_context);
        return;
    }
    // editorClosed is reached by name because the window is known here only as a QQuickWindow,
    // which has no such signal. A wrong name or signature would show up only at run time.
    connect(m_window, SIGNAL(editorClosed(bool)), this, SLOT(finishOnClose(bool)));
    m_window->show();
    // Emitted after m_window is set, so listeners can call editorWindow() and editor() at once.
    emit editorShown();
}

void ShareViewController::finishOnClose(bool saved)
{
    // A repeated close signal would otherwise send a second close event and try to complete the
    // request again.
    if (m_finished)
        return;
    m_finished = true;
    logLine(Scrivano::Level::info, QStringLiteral("Расширение закрывается"));
    AnalyticsGateway::logEvent(QStringLiteral("share_extension_close"), QVariantMap{{QStringLiteral("success"), saved}});
    // Hidden rather than deleted, as this slot runs inside a signal of that very window; the
    // destructor frees it.
    if (m_window)
        m_window->hide();
    // The recipe is committed by now (the editor closes after the store's outcome);
    // the request ends once the lines about it are in the log files too.
    drainLogs();
    if (m_context)
        m_context->completeRequest(saved ? 1 : 0);
}
