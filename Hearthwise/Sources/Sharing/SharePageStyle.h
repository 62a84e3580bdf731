#pragma once

#include <QString>

// The share page's stylesheet: the whole <style> element, from its indented opening
// tag to "    </style>" (no line feed after it), with the root font size in pixels.
namespace SharePageStyle {

QString styleBlock(double rootFontSize);

} // namespace SharePageStyle
