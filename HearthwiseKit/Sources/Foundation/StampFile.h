#pragma once

#include <QString>

// A small file whose change says "look again" to whoever watches it, in any program.
// Written in place (never replaced), so that watchers keep their watch on it, and a
// link planted at the path is not followed. Safe to call from any thread.
namespace StampFile {

void touch(const QString &path);

} // namespace StampFile
