#pragma once

#include "Utilities/AttributedString.h"

#include <QByteArray>

// Styled text as an RTF document, for programs that paste or open styled text: bold,
// italics, strike-through, code in a fixed-pitch font, the title fonts as larger bold
// text and links as hyperlink fields. The bytes are plain ASCII: every other character
// is written as its UTF-16 code units, so nothing depends on a code page.
namespace RichTextFormat {

QByteArray document(const AttributedString &text);

} // namespace RichTextFormat
