/*
 * Keeps a list of checked ranges and the rich text drawn from them in step with the text, matches
 * and tint. The setters for these three end in rebuild(), which filters the matches with
 * usableRanges() and feeds the result to styled(). Hit testing goes the other way: spanAt() and
 * spanRect() ask the text item for positions and compare them with the same stored ranges. That
 * works only while the item shows styledText, so that its positions count the same characters as
 * the plain text.
 */
#include "Recipe/TappableText.h"

#include <QVariantMap>

namespace {

// Rich text keeps the paragraph's own spaces and line breaks.
QString escaped(QStringView text)
{
    // Escaping has to come first; done after the replacement, it would turn the inserted <br> tags
    // into visible text.
    QString out = text.toString().toHtmlEscaped();
    out.replace(u'\n', QStringLiteral("<br>"));
    return out;
}

// True when the position falls between the two halves of a surrogate pair. An emoji stored as two
// units at 0 and 1 is split at position 1, but not at 0 or 2.
bool splitsCharacter(const QString &text, int position)
{
    return position > 0 && position < text.size() && text.at(position - 1).isHighSurrogate()
        && text.at(position).isLowSurrogate();
}

} // namespace

TappableText::TappableText(QObject *parent)
    : QObject(parent)
{
}

void TappableText::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    rebuild();
}

void TappableText::setMatches(const QVariantList &matches)
{
    if (m_matches == matches)
        return;
    m_matches = matches;
    emit matchesChanged();
    rebuild();
}

void TappableText::setTint(const QColor &tint)
{
    if (m_tint == tint)
        return;
    m_tint = tint;
    emit tintChanged();
    rebuild();
}

// No rebuild is needed, as neither the ranges nor the styled text depend on the item.
void TappableText::setTextItem(QQuickItem *item)
{
    if (m_textItem == item)
        return;
    m_textItem = item;
    emit textItemChanged();
}

QList<TappableText::Range> TappableText::usableRanges(const QString &text, const QVariantList &matches)
{
    QList<Range> ranges;
    for (int i = 0; i < matches.size(); ++i) {
        const QVariantMap match = matches.at(i).toMap();
        // The index is taken before filtering and sorting, so it still points into the caller's
        // list. A missing or non-numeric length reads as 0 and the match is dropped below.
        const Range range{match.value(QStringLiteral("location")).toInt(), match.value(QStringLiteral("length")).toInt(), i};
        if (range.location < 0 || range.length <= 0 || range.end() > text.size() || splitsCharacter(text, range.location)
            || splitsCharacter(text, range.end()))
            continue;
        ranges.append(range);
    }
    std::sort(ranges.begin(), ranges.end(), [](const Range &a, const Range &b) { return a.location < b.location; });
    // Callers never pass overlapping ranges; should one come, the earlier one wins.
    QList<Range> disjoint;
    for (const Range &range : ranges) {
        // Ranges that only touch are both kept: after one covering 0 to 5, a range starting at 5
        // passes and one starting at 3 is dropped.
        if (disjoint.isEmpty() || range.location >= disjoint.last().end())
            disjoint.append(range);
    }
    return disjoint;
}

// Relies on sorted, disjoint ranges, since the cursor only moves forward. For "Bake 10 min" with a
// range at 5 of length 6, "Bake " is added plain, "10 min" underlined, and the cursor ends at 11,
// the text's size, so no tail follows.
QString TappableText::styled(const QString &text, const QList<Range> &ranges, const QColor &tint)
{
    QString html = QStringLiteral("<span style=\"white-space: pre-wrap\">");
    int cursor = 0;
    for (const Range &range : ranges) {
        if (cursor < range.location)
            html += escaped(QStringView(text).mid(cursor, range.location - cursor));
        html += QStringLiteral("<span style=\"color:") + tint.name() + QStringLiteral("; text-decoration: underline\">")
            + escaped(QStringView(text).mid(range.location, range.length)) + QStringLiteral("</span>");
        cursor = range.end();
    }
    if (cursor < text.size())
        html += escaped(QStringView(text).mid(cursor));
    return html + QStringLiteral("</span>");
}

void TappableText::rebuild()
{
    // Stored before the comparison below, because reordered matches can change the indexes while
    // the styled text stays the same.
    m_ranges = usableRanges(m_text, m_matches);
    const QString styledText = styled(m_text, m_ranges, m_tint);
    if (styledText == m_styledText)
        return;
    m_styledText = styledText;
    emit styledTextChanged();
}

int TappableText::positionAt(qreal x, qreal y) const
{
    // Stays -1 when there is no item or the call by name fails, which spanAt() takes as a miss.
    int position = -1;
    if (m_textItem)
        QMetaObject::invokeMethod(m_textItem.data(), "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, x),
                                  Q_ARG(qreal, y));
    return position;
}

QRectF TappableText::positionRect(int position) const
{
    QRectF rect;
    if (m_textItem)
        QMetaObject::invokeMethod(m_textItem.data(), "positionToRectangle", Q_RETURN_ARG(QRectF, rect),
                                  Q_ARG(int, position));
    return rect;
}

int TappableText::spanAt(qreal x, qreal y) const
{
    if (m_ranges.isEmpty() || !m_textItem)
        return -1;
    const int position = positionAt(x, y);
    if (position < 0)
        return -1;
    // The cursor position nearest to the tap lies before or after the character under
    // it: the character is the one at the position when the tap is right of the
    // position on the same line, else the one before it (which is also the last of its
    // line when the tap is in the blank after the line).
    int character = position;
    const QRectF here = positionRect(position);
    const bool sameLine = y >= here.top() && y < here.bottom();
    // In "abc", a tap on the right half of "b" is nearest to position 2 and lies left of it, so
    // the character is 1. A tap on the left half is nearest to position 1 and lies right of it,
    // which gives 1 again.
    if (position >= m_text.size() || !sameLine || x < here.left())
        character = position - 1;
    if (character < 0)
        return -1;
    for (const Range &range : m_ranges) {
        if (character >= range.location && character < range.end())
            return range.index;
    }
    return -1;
}

// Takes the caller's index, not the place in the sorted list; an index whose match was dropped
// gives an empty rectangle.
QRectF TappableText::spanRect(int matchIndex) const
{
    for (const Range &range : m_ranges) {
        if (range.index != matchIndex)
            continue;
        QRectF box;
        // The end position is included because these are cursor rectangles: the right edge of the
        // last glyph comes from the position after it.
        for (int position = range.location; position <= range.end(); ++position) {
            const QRectF rect = positionRect(position);
            box = box.isNull() ? rect : box.united(rect);
        }
        return box;
    }
    return {};
}
