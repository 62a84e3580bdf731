#pragma once

#include "Utilities/AttributedString.h"

#include <QString>

// Styled text as rich text for a QML `Text { textFormat: Text.RichText }`: each run's
// characters escaped code point by code point, its line breaks kept, the title fonts
// as larger bold text, emphasis, code, strike-through and links as their tags.
namespace AttributedRichText {

QString richText(const AttributedString &text);

} // namespace AttributedRichText
