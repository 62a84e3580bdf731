#pragma once

#include <QString>
#include <QStringList>

// Reads what a program run with --visible-items wrote: the texts ("name", else "text")
// of the items of one object name, in the order the window holds them.
namespace VisibleItemsFile {

QStringList texts(const QString &path, const QString &objectName);

} // namespace VisibleItemsFile
