#include "LanguageNames.h"

#include <QHash>
#include <QLocale>

namespace LanguageNames {

namespace {

using Names = QHash<QString, QString>; // language code -> its name

// Each language's names of the five feed languages, capitalised as a menu shows them.
const QHash<QString, Names> &table()
{
    static const QHash<QString, Names> names{
        {QStringLiteral("en"), {{"ru", "Russian"}, {"en", "English"}, {"fr", "French"}, {"de", "German"}, {"it", "Italian"}}},
        {QStringLiteral("ru"), {{"ru", "Русский"}, {"en", "Английский"}, {"fr", "Французский"}, {"de", "Немецкий"}, {"it", "Итальянский"}}},
        {QStringLiteral("fr"), {{"ru", "Russe"}, {"en", "Anglais"}, {"fr", "Français"}, {"de", "Allemand"}, {"it", "Italien"}}},
        {QStringLiteral("de"), {{"ru", "Russisch"}, {"en", "Englisch"}, {"fr", "Französisch"}, {"de", "Deutsch"}, {"it", "Italienisch"}}},
        {QStringLiteral("it"), {{"ru", "Russo"}, {"en", "Inglese"}, {"fr", "Francese"}, {"de", "Tedesco"}, {"it", "Italiano"}}},
    };
    return names;
}

QString capitalised(const QString &text)
{
    QString result = text;
    bool wordStart = true;
    for (QChar &c : result) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = c.isSpace();
    }
    return result;
}

} // namespace

QString name(const QString &code, const QString &inLanguage)
{
    const Names names = table().value(inLanguage, table().value(QStringLiteral("en")));
    if (const QString known = names.value(code); !known.isEmpty())
        return known;
    // Another code: Qt's English name when it knows the language, else the code itself.
    const QLocale::Language language = QLocale::codeToLanguage(code);
    if (language != QLocale::AnyLanguage && language != QLocale::C)
        return capitalised(QLocale::languageToString(language));
    return code;
}

} // namespace LanguageNames
