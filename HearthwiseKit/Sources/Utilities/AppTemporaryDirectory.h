#pragma once

#include <QString>

namespace FileManager {

// The app's own temporary folder, private to the user: "dev.tolmerin.Hearthwise"
// inside "savoro-<uid>" in the system's temporary folder, both created with mode
// 0700 on first use. A folder there that is not a real directory owned by this user
// (a symlink planted in the shared temporary folder, say) is refused: the answer is
// then empty, with a log line, and nothing is written.
QString appTemporaryDirectory();

} // namespace FileManager
