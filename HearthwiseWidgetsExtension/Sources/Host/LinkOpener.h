#pragma once

#include <QString>

namespace Widgets {

// Hands a tap on a widget to the app: a "savoro:" link through the desktop's handler
// of that scheme (the running app takes it over), an empty one starts the app alone.
namespace LinkOpener {

// False when the link is not one of ours or nothing could be started.
[[nodiscard]] bool open(const QString &link);

} // namespace LinkOpener
} // namespace Widgets
