#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QTextBlock;

// Text in runs of one style each, as Markdown makes it: emphasis, strong, code,
// strike-through and links, and the font of a text style (body or a title).
struct AttributedString
{
    // The bold system fonts of the title text styles, from the largest.
    enum class Font { body, title, title2, title3 };

    struct Run
    {
        QString text;
        Font font = Font::body;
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

// The inline runs of one block of a parsed document, equal neighbours merged.
QList<AttributedString::Run> attributedRuns(const QTextBlock &block);

// Appends `run` to `runs`, merged into the last run when its style is the same.
void appendRun(QList<AttributedString::Run> &runs, AttributedString::Run run);
