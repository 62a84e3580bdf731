/*
 * Gathers the page's distinct class names into one sorted list, which both look-ups then search by
 * halves.
 */
#include "Data/Importer/PageClasses.h"

#include "Data/Importer/HtmlDocument.h"

#include <QSet>

#include <algorithm>

PageClasses PageClasses::of(const HtmlDocument &document)
{
    QSet<QString> names;
    for (const HtmlDocument::Node &attribute : document.select(QStringLiteral("//@class"))) {
        // simplified() turns tabs and line breaks into single spaces, so splitting at the space
        // alone is enough.
        const QString value = attribute.text().simplified();
        for (const QStringView name : QStringView(value).split(u' ', Qt::SkipEmptyParts))
            names.insert(name.toString());
    }
    PageClasses classes;
    classes.m_sorted = QStringList(names.begin(), names.end());
    // A QSet has no fixed order, and both look-ups need this one.
    std::sort(classes.m_sorted.begin(), classes.m_sorted.end());
    return classes;
}

bool PageClasses::contains(QStringView name) const
{
    return std::binary_search(m_sorted.begin(), m_sorted.end(), name,
        [](QStringView a, QStringView b) { return a < b; });
}

bool PageClasses::containsPrefix(QStringView prefix) const
{
    if (prefix.isEmpty())
        return true;
    // Names with the prefix sort from the prefix onwards, so checking the first name not below it
    // is enough: in "entry", "wprm-name", "zip", "wprm-" lands on "wprm-name".
    const auto at = std::lower_bound(m_sorted.begin(), m_sorted.end(), prefix,
        [](QStringView a, QStringView b) { return a < b; });
    return at != m_sorted.end() && QStringView(*at).startsWith(prefix);
}
