#pragma once

#include <QString>
#include <QStringList>

// Cleans texts read from pages into what a person would type: character
// references decoded (pages double-encode, so until nothing changes), markup
// removed, white space collapsed, bidirectional overrides dropped, and the doubled brackets "((minced))" that
// one recipe-card plugin writes made single. Fractions such as "¾" are kept.
namespace TextNormalizer {

QString clean(const QString &text);
// Decodes "&amp;", "&#190;", "&#xBE;" and the like once.
QString decodeEntities(const QString &text);
// Splits a text that holds several lines (an ingredient list or the steps
// given as one string) at line breaks and at block markup (<br>, <p>, <li>,
// <div>, headings; also when the page wrote the markup as character
// references). Each line is cleaned, empty ones dropped; a block boundary
// always parts two sentences, it never glues them.
QStringList splitLines(const QString &text);
// Splits the whole instructions of a recipe given as one text: its lines
// (splitLines), and sentences that a page glued together when it dropped the
// markup between its paragraphs ("200 graden.Verhit de olie").
QStringList splitSteps(const QString &text);
// Splits a step that holds a numbered list run together ("1. Heat the oven.
// 2. Mix ...") into its entries, without the numbers. A text whose numbers do
// not count up from 1 stays whole.
QStringList splitEnumerated(const QString &text);

} // namespace TextNormalizer
