#include "Utilities/RichTextFormat.h"

namespace {

// Half points, as RTF measures font sizes: the body at 12 pt, the titles stepping up.
int halfPoints(AttributedString::Font font)
{
    switch (font) {
    case AttributedString::Font::title: return 40;
    case AttributedString::Font::title2: return 34;
    case AttributedString::Font::title3: return 30;
    case AttributedString::Font::body: break;
    }
    return 24;
}

// Text inside a group: the characters RTF reserves escaped, line feeds as paragraph
// ends, and what is not ASCII as \u with a "?" for readers that know no Unicode.
void appendText(QByteArray &out, const QString &text)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += char(unit);
        } else if (unit == u'\n') {
            out += "\\par\n";
        } else if (unit == u'\t') {
            out += "\\tab ";
        } else if (unit < 0x20 || unit == 0x7f) {
            // Control characters have no meaning in a document.
        } else if (unit < 0x80) {
            out += char(unit);
        } else {
            // RTF reads the number as a signed 16-bit value.
            out += "\\u" + QByteArray::number(qint16(unit)) + '?';
        }
    }
}

QByteArray controlWords(const AttributedString::Run &run)
{
    QByteArray words;
    if (run.code)
        words += "\\f1";
    words += "\\fs" + QByteArray::number(halfPoints(run.font));
    if (run.bold || run.font != AttributedString::Font::body)
        words += "\\b";
    if (run.italic)
        words += "\\i";
    if (run.strikethrough)
        words += "\\strike";
    return words + ' ';
}

} // namespace

namespace RichTextFormat {

QByteArray document(const AttributedString &text)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0"
                     "{\\fonttbl{\\f0\\fswiss Helvetica;}{\\f1\\fmodern Courier;}}\n";
    for (const AttributedString::Run &run : text.runs) {
        QByteArray body;
        appendText(body, run.text);
        if (run.link.isValid()) {
            QByteArray target;
            appendText(target, run.link.toString(QUrl::FullyEncoded));
            out += "{\\field{\\*\\fldinst{HYPERLINK \"" + target + "\"}}{\\fldrslt{" + controlWords(run) + "\\ul "
                   + body + "}}}";
        } else {
            out += '{' + controlWords(run) + body + '}';
        }
    }
    return out + "}\n";
}

} // namespace RichTextFormat
