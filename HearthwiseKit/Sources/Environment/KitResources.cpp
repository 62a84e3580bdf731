/*
 * Checks the resource root once and builds the other paths on it.
 */
#include "KitResources.h"

#include "Logging/ProgramLoggers.h"

#include <QDir>

namespace KitResources {

QString path()
{
    // The static initialiser runs the check at first use only; qFatal() ends the process, so
    // callers never receive a missing root.
    static const QString root = [] {
        const QString candidate = QStringLiteral(":/HearthwiseKit");
        if (!QDir(candidate).exists()) {
            const char *line = "unable to find bundle named HearthwiseKit_HearthwiseKit";
            ProgramLoggers::kit().critical(line, Scrivano::Category::general);
            qFatal("%s", line);
        }
        return candidate;
    }();
    return root;
}

QString filePath(const QString &relativePath)
{
    return path() + QLatin1Char('/') + relativePath;
}

} // namespace KitResources
