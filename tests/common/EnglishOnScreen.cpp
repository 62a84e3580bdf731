#include "EnglishOnScreen.h"

#include "Localization/L10n.h"
#include "Localization/LocalizedTables.h"
#include "Localization/StringTable.h"

#include <QDir>
#include <QQuickItem>

#include <functional>

namespace {

QSet<QString> readTables()
{
    const QString root = QStringLiteral(":/HearthwiseKit/Localization/");
    QSet<QString> english;
    for (const QString &file : QDir(root + QStringLiteral("en")).entryList(QDir::Files)) {
        const L10n::StringTable en = L10n::StringTable::load(root + QStringLiteral("en/") + file);
        const L10n::StringTable ru = L10n::StringTable::load(root + QStringLiteral("ru/") + file);
        for (const QString &key : en.keys()) {
            const QString text = en.value(key).trimmed();
            if (text.size() < 2 || text.contains(u'%') || text.contains(u'{') || text == ru.value(key).trimmed())
                continue;
            english.insert(text);
        }
    }
    return english;
}

void visitShown(QQuickItem *under, const std::function<void(QQuickItem *)> &visit)
{
    for (QQuickItem *child : under->childItems()) {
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
    static const QSet<QString> texts = readTables();
    return texts;
}

QStringList find(QQuickItem *top)
{
    const QSet<QString> &english = englishOnlyTexts();
    QStringList found;
    visitShown(top, [&](QQuickItem *candidate) {
        for (const char *property : {"text", "placeholderText", "title"}) {
            const QString text = candidate->property(property).toString().trimmed();
            if (english.contains(text))
                found << QStringLiteral("%1 \"%2\" (%3)")
                             .arg(candidate->objectName(), text, QString::fromLatin1(candidate->metaObject()->className()));
        }
    });
    found.removeDuplicates();
    return found;
}

} // namespace EnglishOnScreen
