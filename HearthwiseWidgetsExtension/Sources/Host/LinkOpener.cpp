/*
 * Starts the app or opens one of its links, depending on whether the link is empty. Other schemes
 * are logged and refused before the desktop sees them.
 */
#include "LinkOpener.h"

#include "Logging/ProgramLoggers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Widgets::LinkOpener {

namespace {

// The app built beside this program, else the installed one.
QString appProgram()
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString &candidate : {dir + QStringLiteral("/../Hearthwise/hearthwise"), dir + QStringLiteral("/hearthwise")}) {
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).canonicalFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("hearthwise"));
}

} // namespace

bool open(const QString &link)
{
    if (link.isEmpty()) {
        const QString program = appProgram();
        // True means only that the process was started; it runs detached and outlives this
        // program.
        return !program.isEmpty() && QProcess::startDetached(program, {});
    }
    // Strict mode rejects a malformed link instead of repairing it. QUrl lower-cases the scheme,
    // so "SAVORO:x" passes the check below as well.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"savoro") {
        ProgramLoggers::widget().error("Refused to open a widget link that is not the app's", Scrivano::Category::ui);
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace Widgets::LinkOpener
