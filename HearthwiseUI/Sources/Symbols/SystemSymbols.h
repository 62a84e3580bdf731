#pragma once

#include <QString>
#include <QStringList>

// Maps the platform symbol names the screens use ("plus.circle.fill", "trash")
// to the icons of the free icon set shipped in this module's resources. This is
// the one table of the mapping.
namespace SystemSymbols {

// Whether `name` has an icon of its own.
bool contains(const QString &name);

// The resource path of the icon for `name`, or of the fallback icon (a visible
// "missing image" mark) when the name is unknown.
QString iconPath(const QString &name);

// The resource path of the fallback icon.
QString fallbackPath();

// Every mapped symbol name, in table order.
QStringList names();

} // namespace SystemSymbols
