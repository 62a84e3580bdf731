#include "Logging/ProgramLoggers.h"

#include "Logging/FileManager.h"

#include <CrashReporting/FileCrashReporter.h>

#include <mutex>

namespace ProgramLoggers {

namespace {

std::filesystem::path localPath(const QString &path)
{
    return std::filesystem::path(path.toStdString());
}

// Never destroyed: a line logged while the program shuts down must still find its
// logger. The queues write out what is pending when the process exits.
Scrivano::Logger &programLogger(const char *label)
{
    static std::once_flag crashReporterInstalled;
    std::call_once(crashReporterInstalled, [] {
        if (!Scrivano::CrashReporter::shared())
            Scrivano::CrashReporter::setShared(
                std::make_shared<Scrivano::FileCrashReporter>(localPath(FileManager::crashReportsFile())));
    });
    return *new Scrivano::Logger(label, localPath(FileManager::logsDirectory()));
}

} // namespace

Scrivano::Logger &app()
{
    static Scrivano::Logger &logger = programLogger("SavoroApp");
    return logger;
}

Scrivano::Logger &kit()
{
    static Scrivano::Logger &logger = programLogger("SavoroKit");
    return logger;
}

Scrivano::Logger &share()
{
    static Scrivano::Logger &logger = programLogger("SavoroShare");
    return logger;
}

Scrivano::Logger &widget()
{
    static Scrivano::Logger &logger = programLogger("SavoroWidget");
    return logger;
}

} // namespace ProgramLoggers
