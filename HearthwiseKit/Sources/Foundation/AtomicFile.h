#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces a file as a whole or not at all. The bytes go to a new file beside the
// target, every write, the flush to disk and the close are checked, and only then
// does a rename put it in place; on any failure (a full disk, a quota) the new file
// is removed and the old one stays as it was. QSaveFile in Qt 6.4 loses an error
// that only shows when its buffer is flushed at commit, and then renames a short file
// over the good one.
namespace AtomicFile {

// Nothing on success, otherwise what failed and why. The file gets mode 0600.
[[nodiscard]] std::optional<QString> replace(const QString &path, const QByteArray &bytes);

} // namespace AtomicFile
