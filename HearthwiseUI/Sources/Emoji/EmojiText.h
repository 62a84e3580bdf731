#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What counts as an emoji for the emoji controls. A character (a grapheme
// cluster) is an emoji when its first scalar has Unicode's Emoji property and it
// either lies above U+238C or is made of several scalars: so "1" and "©" alone
// are text, while the keycap "1️⃣", "©️" and every flag are emoji.
class EmojiText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit EmojiText(QObject *parent = nullptr);

    // True when at least one character of `text` is an emoji.
    Q_INVOKABLE static bool containsEmoji(const QString &text);
    // True when `text` is exactly one character and that character is an emoji:
    // what the emoji picker accepts as a pick.
    Q_INVOKABLE static bool isSingleEmoji(const QString &text);
    // The number of user-perceived characters (grapheme clusters) of `text`.
    Q_INVOKABLE static int characterCount(const QString &text);
};
