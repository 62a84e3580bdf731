#pragma once

#include <QString>

// The kit's own resources, built into the library (":/HearthwiseKit"), so every
// program that links the kit carries them.
namespace KitResources {

// The resources' root. A program built without them cannot go on: it stops with
// "unable to find bundle named HearthwiseKit_HearthwiseKit".
QString path();
// A file below the root, such as "Settings/DiscoverFeedURLList.json".
QString filePath(const QString &relativePath);

} // namespace KitResources
