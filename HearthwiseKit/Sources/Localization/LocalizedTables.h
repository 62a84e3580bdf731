#pragma once

#include "StringTable.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace L10n {

// The localised tables of one folder: a sub-folder per language ("en", "ru"),
// each holding one file per table ("Localizable.txt", "InfoPlist.txt"). The
// bundle picks the language once, when it is made, from the user's preferred
// languages, falling back to English, and keeps that language's tables.
class LocalizedTables
{
public:
    static constexpr auto developmentLanguage = "en";

    LocalizedTables(const QString &folder, const QStringList &preferredLanguages);

    // The languages the folder holds texts for, sorted.
    QStringList localizations() const { return m_localizations; }
    // The held languages in the order the user prefers them; the texts come
    // from the first. Holds English alone when no preferred language is held.
    QStringList preferredLocalizations() const { return m_preferred; }

    // The stored text of `key` in `table`, unformatted; the key itself when
    // the table, or the table's file for the chosen language, has no entry.
    QString text(const QString &table, const QString &key) const;

    // The preferred order of `available` languages for a user who prefers
    // `preferred` (tags such as "ru-RU", "pt_BR" or "en").
    static QStringList preferredLocalizations(const QStringList &available,
                                              const QStringList &preferred);

private:
    QStringList m_localizations;
    QStringList m_preferred;
    QHash<QString, StringTable> m_tables;
};

} // namespace L10n
