#pragma once

#include <QString>

// Places in the app group container that several programs share.
namespace FileManager {

// The one logs folder of all programs: the app group container, then
// "Library/Application Support/dev.tolmerin.Hearthwise/Logs". Only builds the path;
// the file log handler creates the folders.
QString logsDirectory();

// Where the crash-reporting client keeps breadcrumbs and non-fatal errors, beside the
// logs so that the support mail, which attaches the logs folder, does not take it.
QString crashReportsFile();

} // namespace FileManager
