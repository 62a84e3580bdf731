/*
 * Turns a table file into a hash of texts, one line at a time. load() reads the bytes and parse()
 * splits, checks and stores them; an entry passes through isKey, textPart and unescape before it
 * is inserted, and the first check it fails is noted as a problem.
 */
#include "StringTable.h"

#include <QFile>

namespace L10n {

namespace {

// Undoes the two escapes of the table format; false when another one appears.
bool unescape(QStringView raw, QString &text)
{
    text.clear();
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) != u'\\') {
            text += raw.at(i);
            continue;
        }
        // A backslash at the very end is followed by a null QChar, which matches neither escape
        // and fails the text.
        const QChar next = i + 1 < raw.size() ? raw.at(i + 1) : QChar();
        if (next == u'n')
            text += u'\n';
        else if (next == u'\\')
            text += u'\\';
        else
            return false;
        // The escape takes two characters; without this step the "n" of "\n" would be added again.
        ++i;
    }
    return true;
}

// A text in double quotes keeps the spaces at its ends, which a bare text loses.
QStringView textPart(QStringView raw)
{
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (raw.size() >= 2 && raw.startsWith(u'"') && raw.endsWith(u'"'))
        return raw.mid(1, raw.size() - 2);
    return raw;
}

bool isKey(QStringView key)
{
    if (key.isEmpty())
        return false;
    for (QChar c : key) {
        if (c.isSpace())
            return false;
    }
    return true;
}

} // namespace

StringTable StringTable::parse(const QByteArray &content)
{
    StringTable table;
    const QString whole = QString::fromUtf8(content);
    const QStringList lines = whole.split(u'\n');
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        const QString line = lines.at(number - 1).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only the first "=" splits the line, so "A.B = x = y" gives the text "x = y".
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.left(equals).trimmed();
        QString text;
        if (equals < 0 || !isKey(key)) {
            table.m_problems.append(QStringLiteral("line %1: expected \"key = text\"").arg(number));
        } else if (!unescape(textPart(QStringView(line).mid(equals + 1).trimmed()), text)) {
            table.m_problems.append(QStringLiteral("line %1: unknown escape after \"\\\"").arg(number));
        } else if (table.m_texts.contains(key)) {
            // The first text of a repeated key is kept.
            table.m_problems.append(QStringLiteral("line %1: %2 appears twice").arg(QString::number(number), key));
        } else {
            table.m_texts.insert(key, text);
        }
    }
    return table;
}

StringTable StringTable::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        StringTable table;
        table.m_problems.append(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return table;
    }
    return parse(file.readAll());
}

} // namespace L10n
