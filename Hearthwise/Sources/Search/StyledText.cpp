/*
 * Converts a styled string to rich text by escaping each run and then wrapping it in its styles.
 */
#include "Search/StyledText.h"

namespace StyledText {

QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // A single pass, so the ampersands of inserted entities are not escaped again. The halves of a
    // surrogate pair both take the default branch and stay together.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': result += QLatin1String("&amp;"); break;
        case u'<': result += QLatin1String("&lt;"); break;
        case u'>': result += QLatin1String("&gt;"); break;
        case u'"': result += QLatin1String("&quot;"); break;
        case u'\'': result += QLatin1String("&apos;"); break;
        case u'\n': result += QLatin1String("<br>"); break;
        default: result += c;
        }
    }
    return result;
}

QString richText(const StyledString &string)
{
    QString result;
    for (const StyledString::Run &run : string.runs()) {
        // Escaping has to come before the styles, or their own tags would be shown as text.
        QString piece = escaped(run.text);
        for (const TextStyle &style : run.styles)
            piece = style.apply(piece);
        result += piece;
    }
    return result;
}

} // namespace StyledText
