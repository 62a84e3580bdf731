#pragma once

#include <QString>
#include <QUrl>

// The sharing tutorial's video. It ships inside the program as a resource and is played
// from a copy in the app's private temporary folder: the media player reads a plain
// file most reliably, and a resource path means nothing to the desktop's own player,
// which is handed the same copy when this machine has no media module.
namespace TutorialVideo {

// The video inside the program.
QString resourcePath();

// The copy's address in `folder` (by default the app's private temporary folder),
// written when it is missing or differs from the resource. Empty, with a log line, when
// it cannot be written.
[[nodiscard]] QUrl localCopy(const QString &folder);
[[nodiscard]] QUrl localCopy();

} // namespace TutorialVideo
