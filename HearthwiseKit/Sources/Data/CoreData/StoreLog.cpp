/*
 * Passes store messages to the shared kit logger as UTF-8 text, under the Core Data category and
 * with the caller's site. The SqliteError overload of critical first copies the error into the
 * logger's own error type, so that its code and text are logged beside the message.
 */
#include "StoreLog.h"

#include "Logging/ProgramLoggers.h"

#include <Core/Error.h>

namespace StoreLog {

void debug(const QString &message, Scrivano::CallSite site)
{
    ProgramLoggers::kit().debug(message.toStdString(), Scrivano::Category::coreData, std::nullopt, site);
}

void info(const QString &message, Scrivano::CallSite site)
{
    ProgramLoggers::kit().info(message.toStdString(), Scrivano::Category::coreData, std::nullopt, site);
}

void error(const QString &message, Scrivano::CallSite site)
{
    ProgramLoggers::kit().error(message.toStdString(), Scrivano::Category::coreData, std::nullopt, site);
}

void critical(const QString &message, Scrivano::CallSite site)
{
    ProgramLoggers::kit().critical(message.toStdString(), Scrivano::Category::coreData, std::nullopt, site);
}

void critical(const QString &message, const SqliteError &error, Scrivano::CallSite site)
{
    Scrivano::Error logged;
    logged.domain = SqliteError::domain().toStdString();
    // The extended code is the one kept, since it narrows down SQLite's primary code.
    logged.code = error.extendedCode;
    logged.text = error.description().toStdString();
    if (!error.context.isEmpty())
        logged.userInfo.insert_or_assign("context", Scrivano::MetadataValue(error.context.toStdString()));
    ProgramLoggers::kit().critical(logged, message.toStdString(), Scrivano::Category::coreData, std::nullopt, site);
}

} // namespace StoreLog
