/*
 * Builds two sets from the catalogue files in the Qt resources, then walks an item tree and
 * reports the strings that hit either set. The sets are read on the first call that needs them and
 * shared by later calls. find() does not ask textsAreEnglish(), so the caller has to check that
 * first: on an English screen ordinary texts would match.
 */
#include "EnglishOnScreen.h"

#include "Localization/L10n.h"
#include "Localization/LocalizedTables.h"
#include "Localization/StringTable.h"

#include <QDir>
#include <QQuickItem>

#include <functional>

namespace {

struct Tables
{
    QSet<QString> englishOnly;
    QSet<QString> keys;
};

Tables readTables()
{
    const QString root = QStringLiteral(":/HearthwiseKit/Localization/");
    Tables tables;
    // The English directory names the tables, so a table present in Russian alone is not read.
    for (const QString &file : QDir(root + QStringLiteral("en")).entryList(QDir::Files)) {
        const L10n::StringTable en = L10n::StringTable::load(root + QStringLiteral("en/") + file);
        const L10n::StringTable ru = L10n::StringTable::load(root + QStringLiteral("ru/") + file);
        for (const QString &key : en.keys()) {
            const QString text = en.value(key).trimmed();
            // A key that is its own text shows as it stands in every language.
            if (text != key)
                tables.keys.insert(key);
            // The key is already stored at this point, so a text such as "%1 min" is not searched
            // for while its key still is.
            if (text.size() < 2 || text.contains(u'%') || text.contains(u'{') || text == ru.value(key).trimmed())
                continue;
            tables.englishOnly.insert(text);
        }
    }
    return tables;
}

const Tables &tables()
{
    static const Tables read = readTables();
    return read;
}

void visitShown(QQuickItem *under, const std::function<void(QQuickItem *)> &visit)
{
    for (QQuickItem *child : under->childItems()) {
        // Skipping the whole branch matters for opacity: a child of a fully transparent parent
        // still reports its own opacity, for example 1.
        if (!child->isVisible() || child->opacity() <= 0.0)
            continue;
        visit(child);
        visitShown(child, visit);
    }
}

} // namespace

namespace EnglishOnScreen {

bool textsAreEnglish()
{
    return L10n::bundle().preferredLocalizations().value(0) == QLatin1String(L10n::LocalizedTables::developmentLanguage);
}

const QSet<QString> &englishOnlyTexts()
{
    return tables().englishOnly;
}

QStringList find(QQuickItem *top)
{
    const QSet<QString> &english = englishOnlyTexts();
    const QSet<QString> &keys = tables().keys;
    QStringList found;
    visitShown(top, [&](QQuickItem *candidate) {
        for (const char *property : {"text", "placeholderText", "title"}) {
            // An item without the property gives an invalid QVariant, which becomes an empty
            // string.
            const QString text = candidate->property(property).toString().trimmed();
            if (english.contains(text) || keys.contains(text))
                found << QStringLiteral("%1 \"%2\" (%3)")
                             .arg(candidate->objectName(), text, QString::fromLatin1(candidate->metaObject()->className()));
        }
    });
    found.removeDuplicates();
    return found;
}

} // namespace EnglishOnScreen
