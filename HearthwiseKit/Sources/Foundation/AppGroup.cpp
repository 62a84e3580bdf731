/*
 * Builds the container path from the override or the user's data folder.
 */
#include "AppGroup.h"

#include <QDir>
#include <QStandardPaths>

namespace AppGroup {

QString containerPath()
{
    // Unset and empty both read as an empty string, so both use the data folder.
    const QString overridden = qEnvironmentVariable("SAVORO_GROUP_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(dataHome + QStringLiteral("/Savoro/") + QLatin1String(identifier));
}

} // namespace AppGroup
