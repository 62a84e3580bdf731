#pragma once

#include "Data/Importer/ImportError.h"

#include <QByteArray>
#include <QString>

#include <variant>

// A saved page read from a file with the same cap as a loaded one. It is read in
// bounded chunks, so a device or a file that never ends (/dev/zero, a pipe)
// costs at most the cap before it is refused as too large.
namespace PageFile {

[[nodiscard]] std::variant<QByteArray, ImportError> read(const QString &path, qint64 maxBytes);

} // namespace PageFile
