#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace L10n {

// One language's table of texts, read from a file a translator edits by hand:
//
//     # a comment
//     Misc.Done = Done
//
// Each entry is a key, "=" and the text; spaces around both are dropped, unless
// the text stands in double quotes, which are then removed. In a text, "\n" is
// a line break and "\\" a backslash. Lines that cannot be read
// are skipped and listed in problems(), so a broken line costs one text, not
// the table.
class StringTable
{
public:
    StringTable() = default;

    static StringTable parse(const QByteArray &content);
    // An unreadable file gives an empty table with the reason in problems().
    static StringTable load(const QString &path);

    bool contains(const QString &key) const { return m_texts.contains(key); }
    // The text of `key`, or a null string when the table has none.
    QString value(const QString &key) const { return m_texts.value(key); }
    QStringList keys() const { return m_texts.keys(); }
    QStringList problems() const { return m_problems; }

private:
    QHash<QString, QString> m_texts;
    QStringList m_problems;
};

} // namespace L10n
