#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Text in runs of one style each, as Markdown makes it: emphasis, strong, code,
// strike-through and links.
struct AttributedString
{
    struct Run
    {
        QString text;
        bool bold = false;
        bool italic = false;
        bool strikethrough = false;
        bool code = false;
        QUrl link;
        bool operator==(const Run &) const = default;
    };

    QList<Run> runs;

    QString plainText() const;
    bool operator==(const AttributedString &) const = default;
};

// The text parsed as Markdown, links kept; paragraphs are joined by a line break.
AttributedString toAttributedString(const QString &markdown);
