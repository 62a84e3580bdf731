#pragma once

#include <QString>

// Names of the feed languages for the language menu: the language in the user's
// language and in its own, capitalised. Our own table covers the languages the feeds
// come in (ru, en, fr, de, it); any other code is named in English, or by its code.
namespace LanguageNames {

// `code` in the language `inLanguage` ("fr" in "de" is "Französisch").
QString name(const QString &code, const QString &inLanguage);

} // namespace LanguageNames
