/*
 * Lays styles over the plain text of an attributed text, run by run, so that bold, italics, links
 * and title sizes can be drawn as markup. Each style made here pairs a name and a value with a
 * function that wraps one piece of text in its tag. The functions hold copies of their strings, so
 * a style stays usable after the call that made it.
 */
#include "Sharing/StyledMarkdown.h"

#include "Search/StyledText.h"

namespace StyledMarkdown {

TextStyle font(AttributedString::Font font)
{
    // Styled text's relative sizes (3 is the body's); the titles step down from the
    // largest as the title text styles do.
    QString size;
    switch (font) {
    case AttributedString::Font::title: size = QStringLiteral("6"); break;
    case AttributedString::Font::title2: size = QStringLiteral("5"); break;
    case AttributedString::Font::title3: size = QStringLiteral("4"); break;
    case AttributedString::Font::body: break;
    }
    // The body leaves the size empty, and its pieces come back without a tag. A title3 piece
    // "Soup" becomes <font size="4">Soup</font>.
    return TextStyle{QStringLiteral("TextStyleFont"), size, [size](const QString &piece) {
                         if (size.isEmpty())
                             return piece;
                         return QStringLiteral("<font size=\"") + size + QStringLiteral("\">") + piece
                                + QStringLiteral("</font>");
                     }};
}

TextStyle italic()
{
    return TextStyle{QStringLiteral("TextStyleItalic"), QStringLiteral("italic"),
                     [](const QString &piece) { return QStringLiteral("<i>") + piece + QStringLiteral("</i>"); }};
}

TextStyle link(const QUrl &url)
{
    const QString href = StyledText::escaped(url.toString(QUrl::FullyEncoded));
    return TextStyle{QStringLiteral("TextStyleLink"), href, [href](const QString &piece) {
                         return QStringLiteral("<a href=\"") + href + QStringLiteral("\">") + piece
                                + QStringLiteral("</a>");
                     }};
}

StyledString styledString(const AttributedString &text)
{
    StyledString styled(text.plainText());
    // Counts UTF-16 units, as QString does. After a run "Mix " the next run starts at 4, so even
    // an unstyled run must advance it.
    qsizetype position = 0;
    for (const AttributedString::Run &run : text.runs) {
        const qsizetype length = run.text.size();
        if (run.font != AttributedString::Font::body)
            styled.setStyle(font(run.font), position, length);
        if (run.bold)
            styled.setStyle(TextStyle::bold(), position, length);
        if (run.italic)
            styled.setStyle(italic(), position, length);
        if (run.link.isValid())
            styled.setStyle(link(run.link), position, length);
        position += length;
    }
    return styled;
}

} // namespace StyledMarkdown
