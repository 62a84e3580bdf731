/*
 * Builds the rich text one run at a time and joins the pieces in run order. Each run's text is
 * escaped first and then wrapped from the inside out, so a run closes every tag it opens and no
 * tag spans two runs.
 */
#include "Sharing/AttributedRichText.h"

#include "Sharing/HtmlEscaping.h"

namespace {

// Rich text's relative font sizes (3 is the body's); the titles step down from the
// largest as the title text styles do.
const char *fontSize(AttributedString::Font font)
{
    switch (font) {
    case AttributedString::Font::title: return "6";
    case AttributedString::Font::title2: return "5";
    case AttributedString::Font::title3: return "4";
    case AttributedString::Font::body: break;
    }
    // Null stands for body size, and richText() then adds no font tag.
    return nullptr;
}

QString wrapped(const QString &piece, const QString &open, const QString &close)
{
    return open + piece + close;
}

} // namespace

namespace AttributedRichText {

QString richText(const AttributedString &text)
{
    QString rich;
    for (const AttributedString::Run &run : text.runs) {
        QString piece = escapeHTML(run.text);
        // This has to follow the escaping, which would otherwise turn the break tags into visible
        // text.
        piece.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        if (run.code)
            piece = wrapped(piece, QStringLiteral("<code>"), QStringLiteral("</code>"));
        if (run.strikethrough)
            piece = wrapped(piece, QStringLiteral("<s>"), QStringLiteral("</s>"));
        if (run.italic)
            piece = wrapped(piece, QStringLiteral("<i>"), QStringLiteral("</i>"));
        if (run.bold)
            piece = wrapped(piece, QStringLiteral("<b>"), QStringLiteral("</b>"));
        if (const char *size = fontSize(run.font))
            piece = wrapped(piece, QStringLiteral("<font size=\"") + QLatin1String(size) + QStringLiteral("\">"),
                            QStringLiteral("</font>"));
        // The address is escaped as well as encoded: full encoding leaves the & between two query
        // items, which must be a character reference inside the attribute.
        if (run.link.isValid())
            piece = wrapped(piece,
                            QStringLiteral("<a href=\"") + escapeHTML(run.link.toString(QUrl::FullyEncoded))
                                + QStringLiteral("\">"),
                            QStringLiteral("</a>"));
        rich += piece;
    }
    return rich;
}

} // namespace AttributedRichText
