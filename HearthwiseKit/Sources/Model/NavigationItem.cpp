/*
 * Ties each navigation item to its raw text: rawValue() maps case to text, fromRawValue() goes the
 * other way through RawValueLookup.
 */
#include "Model/NavigationItem.h"

#include "Model/RawValueLookup.h"

QList<NavigationItem> NavigationItem::allCases()
{
    return {featured, discover, all, favorite, search};
}

std::optional<NavigationItem> NavigationItem::fromRawValue(const QString &rawValue)
{
    return RawValueLookup::find<NavigationItem>(rawValue);
}

QString NavigationItem::rawValue() const
{
    switch (m_value) {
    case featured: return QStringLiteral("featured");
    case discover: return QStringLiteral("discover");
    case all: return QStringLiteral("all");
    case favorite: return QStringLiteral("favorite");
    case search: return QStringLiteral("search");
    }
    // Reached only for a value outside the enumerators, which yields an empty text.
    return QString();
}
