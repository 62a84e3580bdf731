#pragma once

#include "Search/StyledString.h"
#include "Utilities/AttributedString.h"

#include <QUrl>

// The styled text of a markdown (RecipeShareArtifactGenerator::attributedText) as a
// StyledString, drawn by StyledText::richText for a `Text { textFormat:
// Text.StyledText }`: bold, the title fonts as larger text, italics and links. Code and
// strike-through have no form there and show as plain text.
namespace StyledMarkdown {

StyledString styledString(const AttributedString &text);

// "TextStyleFont": the piece in the larger size of a title font (none for the body).
TextStyle font(AttributedString::Font font);
// "TextStyleItalic".
TextStyle italic();
// "TextStyleLink": the piece as a link to `url`.
TextStyle link(const QUrl &url);

} // namespace StyledMarkdown
