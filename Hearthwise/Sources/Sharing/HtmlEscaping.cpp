#include "Sharing/HtmlEscaping.h"

QString escapeHTML(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    // The five characters are ASCII, so they never occur as half of a surrogate
    // pair: walking UTF-16 units visits every code point that matters.
    for (const QChar unit : text) {
        switch (unit.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        case '\'': escaped += QLatin1String("&#39;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        default: escaped += unit; break;
        }
    }
    return escaped;
}
