#pragma once

#include <Core/Logger.h>

// The loggers of the four programs, each made on first use and kept for the life of the
// process. All write to the shared day files in FileManager::logsDirectory(), to the
// system log and to the crash-reporting client, from level info up.
//
// How to log (file, function and line are recorded by a defaulted argument):
//   ProgramLoggers::kit().info("Store loaded", Scrivano::Category::coreData);
//   ProgramLoggers::kit().error("Import failed: " + reason, "Importer", {{"url", url}});
//   ProgramLoggers::kit().critical(Scrivano::Error{"CoreDataService", 3, {{"path", path}}, text},
//                                  "Failed to save recipe", Scrivano::Category::coreData);
namespace ProgramLoggers {

Scrivano::Logger &app();    // "SavoroApp": the main app
Scrivano::Logger &kit();    // "SavoroKit": HearthwiseKit, in every program that links it
Scrivano::Logger &share();  // "SavoroShare": the share extension
Scrivano::Logger &widget(); // "SavoroWidget": the widgets extension

} // namespace ProgramLoggers
