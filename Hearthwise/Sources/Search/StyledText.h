#pragma once

#include "Search/StyledString.h"

#include <QString>

// Draws a styled string as one text: run by run, each run's characters escaped and
// passed through every style it carries, the pieces joined so that they wrap as one
// paragraph. The result is for a QML Text with `textFormat: Text.StyledText`.
namespace StyledText {

QString richText(const StyledString &string);

// The text with `&`, `<`, `>`, `"` and `'` escaped, code point by code point, and
// line breaks kept.
QString escaped(const QString &text);

} // namespace StyledText
