#pragma once

#include <QByteArray>
#include <QString>

// Text clean-up for feed documents, whose titles and contents carry HTML.
namespace FeedText {

// Named and numeric HTML character references decoded, repeatedly, until the text
// stops changing (feeds escape their HTML once or twice).
QString decodeEntities(const QString &text);

// Entities decoded, tags removed, white space collapsed and trimmed.
QString plainText(const QString &html);

// An XML document made readable by a strict reader: characters XML forbids dropped,
// HTML entity names turned into character references, a bare "&" escaped. CDATA
// sections and comments stay as they are.
QByteArray repairXml(const QByteArray &document);

} // namespace FeedText
