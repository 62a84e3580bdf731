/*
 * Flattens Markdown into a list of styled runs. QTextDocument parses the text, attributedRuns
 * walks the fragments of a block, runOf reads their formats, and appendRun joins neighbours of
 * equal style, across blocks too.
 */
#include "AttributedString.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// The font stays at body, so a heading's text style is not carried over.
AttributedString::Run runOf(const QTextFragment &fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    AttributedString::Run run;
    run.text = fragment.text();
    run.bold = format.fontWeight() >= QFont::Bold;
    run.italic = format.fontItalic();
    run.strikethrough = format.fontStrikeOut();
    run.code = format.fontFixedPitch() || format.fontFamilies().toStringList().contains(QStringLiteral("monospace"));
    if (format.isAnchor())
        run.link = QUrl(format.anchorHref());
    return run;
}

} // namespace

void appendRun(QList<AttributedString::Run> &runs, AttributedString::Run run)
{
    if (!runs.isEmpty()) {
        AttributedString::Run &last = runs.last();
        // Compares each field except the text; a style field added to Run has to be added here
        // too, or runs differing in it would merge.
        if (last.font == run.font && last.bold == run.bold && last.italic == run.italic
            && last.strikethrough == run.strikethrough && last.code == run.code && last.link == run.link) {
            last.text += run.text;
            return;
        }
    }
    runs.append(std::move(run));
}

QList<AttributedString::Run> attributedRuns(const QTextBlock &block)
{
    QList<AttributedString::Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().isValid())
            appendRun(runs, runOf(it.fragment()));
    }
    return runs;
}

QString AttributedString::plainText() const
{
    QString text;
    for (const Run &run : runs)
        text += run.text;
    return text;
}

AttributedString toAttributedString(const QString &markdown)
{
    QTextDocument document;
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    AttributedString result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) {
            // The break is an unstyled run, so plain paragraphs "a" and "b" end up as one run
            // "a\nb", while after bold text it starts a new run.
            AttributedString::Run lineBreak;
            lineBreak.text = QStringLiteral("\n");
            appendRun(result.runs, lineBreak);
        }
        for (AttributedString::Run &run : attributedRuns(block))
            appendRun(result.runs, std::move(run));
    }
    return result;
}
