#pragma once

#include <QString>

// The app group container: the one folder that all four programs share (the store,
// the shared defaults suite, the logs, the timers). Tests point it at a fresh folder
// through SAVORO_GROUP_DIR.
namespace AppGroup {

inline constexpr const char *identifier = "group.dev.tolmerin.share";

// The container's path: $SAVORO_GROUP_DIR when set, otherwise
// $XDG_DATA_HOME/Savoro/group.dev.tolmerin.share. Only builds the path; callers
// create the folders they write into.
QString containerPath();

} // namespace AppGroup
