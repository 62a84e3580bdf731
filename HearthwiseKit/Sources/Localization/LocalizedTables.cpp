/*
 * Picks one language folder when built and loads its .txt files; text() then reads from memory.
 * The user's tags go through preferredLocalizations(), which matches each one against the held
 * folder names, and the first match decides which tables are loaded. A key missing there is not
 * looked up in the next language.
 */
#include "LocalizedTables.h"

#include <QDir>

namespace L10n {

namespace {

const QString tableSuffix = QStringLiteral(".txt");

QString normalisedTag(const QString &tag)
{
    return QString(tag).replace(u'_', u'-').toLower();
}

// The held language that serves `tag`: the same tag, else its language alone.
QString match(const QStringList &available, const QString &tag)
{
    const QString wanted = normalisedTag(tag);
    for (const QString &language : available) {
        if (normalisedTag(language) == wanted)
            return language;
    }
    // "ru-RU" becomes "ru-ru"; with "en" and "ru" held, the first loop finds nothing and the base
    // "ru" matches here. A held "pt-BR" does not serve "pt-PT", as "pt-br" is not "pt".
    const QString base = wanted.section(u'-', 0, 0);
    for (const QString &language : available) {
        if (normalisedTag(language) == base)
            return language;
    }
    return {};
}

} // namespace

LocalizedTables::LocalizedTables(const QString &folder, const QStringList &preferredLanguages)
{
    const QDir root(folder);
    m_localizations = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    m_preferred = preferredLocalizations(m_localizations, preferredLanguages);

    // first() needs a non-empty list, which the fallback in preferredLocalizations() guarantees.
    const QDir language(root.filePath(m_preferred.first()));
    for (const QString &file : language.entryList({u'*' + tableSuffix}, QDir::Files)) {
        const QString table = file.chopped(tableSuffix.size());
        m_tables.insert(table, StringTable::load(language.filePath(file)));
    }
}

QString LocalizedTables::text(const QString &table, const QString &key) const
{
    const auto found = m_tables.constFind(table);
    if (found == m_tables.constEnd() || !found->contains(key))
        return key;
    return found->value(key);
}

QStringList LocalizedTables::preferredLocalizations(const QStringList &available,
                                           const QStringList &preferred)
{
    QStringList order;
    for (const QString &tag : preferred) {
        const QString language = match(available, tag);
        // Both "ru-RU" and "ru" can lead to "ru", which is listed once, at its earliest place.
        if (!language.isEmpty() && !order.contains(language))
            order.append(language);
    }
    if (order.isEmpty())
        order.append(QString::fromLatin1(developmentLanguage));
    return order;
}

} // namespace L10n
