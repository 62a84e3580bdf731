/*
 * Joins the shared log and crash report paths onto one support folder in the app group container.
 */
#include "Logging/FileManager.h"

#include "Foundation/AppGroup.h"

namespace FileManager {

namespace {

// Both public paths hang on this folder, so changing it moves the two together.
QString applicationSupportDirectory()
{
    return AppGroup::containerPath() + QStringLiteral("/Library/Application Support/dev.tolmerin.Hearthwise");
}

} // namespace

QString logsDirectory()
{
    return applicationSupportDirectory() + QStringLiteral("/Logs");
}

QString crashReportsFile()
{
    return applicationSupportDirectory() + QStringLiteral("/CrashReports/crash-reports.jsonl");
}

} // namespace FileManager
