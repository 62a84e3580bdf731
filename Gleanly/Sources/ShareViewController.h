#pragma once

#include "ExtensionContext.h"

#include "Dependencies/ExtensionDependencies.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <memory>
#include <optional>

class AddRecipeViewModel;
class QQmlEngine;
#include <QQuickWindow>

// The share extension's one controller: it finds the shared link among the request's
// input items (only the first item's first attachment of URL type counts), opens the
// recipe editor on it in a window of its own, and completes the request when the
// editor closes. Only http and https links open the editor; anything else ends the
// request at once, as a failure. The request completes after Done only once the
// recipe's save has committed and the log lines are written out; a cancelled editor
// is reported as not saved.
class ShareViewController : public QObject
{
    Q_OBJECT

public:
    // `context` and `engine` outlive the controller.
    ShareViewController(ExtensionContext *context, QQmlEngine *engine, QObject *parent = nullptr);
    ~ShareViewController() override;

    // The start sequence: analytics, the cloud flag, the dependencies, the open event,
    // then the search for the shared link.
    void viewDidLoad();

    QQuickWindow *editorWindow() const { return m_window; }
    AddRecipeViewModel *editor() const;
    const ExtensionDependencies &dependencies() const { return m_dependencies; }

    // Writes out the queued lines of this program's log files.
    static void drainLogs();

signals:
    void editorShown();

private:
    static void handleLoadedItem(QPointer<ShareViewController> controller, const QVariant &item,
                                 const std::optional<QString> &error, QPointer<ExtensionContext> context);
    static void presentImportedRecipe(QPointer<ShareViewController> controller, const QVariant &item,
                                      const std::optional<QString> &error, QPointer<ExtensionContext> context);
    static void failToLoad(const std::optional<QString> &error, ExtensionContext *context);
    void showEditor(const QUrl &url);
    void noContent();

private slots:
    // The editor closed: saved after Done, not saved after Cancel.
    void finishOnClose(bool saved);

private:

    QPointer<ExtensionContext> m_context;
    QQmlEngine *m_engine;
    ExtensionDependencies m_dependencies{AppTarget::shareExtension};
    QPointer<QQuickWindow> m_window;
    bool m_finished = false;
};
