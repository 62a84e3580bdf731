/*
 * Stores one map of styles for each UTF-16 unit, so that setting a style touches just the units in
 * its range, and runs() later joins equal neighbours again.
 */
#include "Search/StyledString.h"

#include <algorithm>

StyledString::StyledString(const QString &text, const QList<TextStyle> &styles)
    : m_text(text)
{
    QMap<QString, TextStyle> whole;
    for (const TextStyle &style : styles)
        whole.insert(style.key, style);
    m_styles = QList<QMap<QString, TextStyle>>(text.size(), whole);
}

void StyledString::setStyle(const TextStyle &style, qsizetype position, qsizetype length)
{
    const qsizetype start = std::clamp<qsizetype>(position, 0, m_text.size());
    // With 5 units, position 3 and length 10 end at 5, position -2 and length 4 cover units 0 and
    // 1, and a negative length covers none.
    const qsizetype end = std::clamp<qsizetype>(position + std::max<qsizetype>(length, 0), start, m_text.size());
    for (qsizetype i = start; i < end; ++i)
        m_styles[i].insert(style.key, style);
}

QList<StyledString::Run> StyledString::runs() const
{
    QList<Run> result;
    qsizetype start = 0;
    while (start < m_text.size()) {
        qsizetype end = start + 1;
        while (end < m_text.size() && m_styles.at(end) == m_styles.at(start))
            ++end;
        result.append(Run{m_text.mid(start, end - start), m_styles.at(start).values()});
        start = end;
    }
    return result;
}
