/*
 * Passes the text through ever narrower checks, from absent or empty, to blanks inside, to the
 * parsed scheme and host.
 */
#include "Featured/PasteboardLink.h"

namespace PasteboardLink {

[[nodiscard]] std::optional<QUrl> recipeUrl(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QChar character : trimmed) {
        // QUrl's tolerant parse would quietly percent-encode these.
        if (character.isSpace() || character.category() == QChar::Other_Control)
            return std::nullopt;
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace PasteboardLink
