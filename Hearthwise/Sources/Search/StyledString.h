#pragma once

#include "Search/TextStyle.h"

#include <QList>
#include <QMap>
#include <QString>

// A text whose stretches carry text styles, each under its own key: the string that
// a StyledText draws. Positions and lengths are UTF-16 units of the text.
class StyledString
{
public:
    // A stretch over which the set of styles does not change.
    struct Run
    {
        QString text;
        QList<TextStyle> styles; // ordered by key
    };

    // The text with every style over its whole length (a later style of the same key
    // wins); with no style the text carries none.
    explicit StyledString(const QString &text = {}, const QList<TextStyle> &styles = {});

    const QString &text() const { return m_text; }

    // Sets `style` under its key over the range (clamped to the text), replacing a
    // style of the same key there and nowhere else.
    void setStyle(const TextStyle &style, qsizetype position, qsizetype length);

    // The maximal runs, front to back; a text without styles is one run, an empty text none.
    QList<Run> runs() const;

private:
    QString m_text;
    QList<QMap<QString, TextStyle>> m_styles; // per UTF-16 unit
};
