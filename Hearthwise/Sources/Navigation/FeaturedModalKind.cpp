/*
 * Gives each sheet kind the name QML switches on; the welcome and an update's news share
 * "whatsNew".
 */
#include "Navigation/FeaturedModalKind.h"

QString FeaturedModalKind::kindName() const
{
    switch (kind) {
    case Kind::addRecipe:
        return QStringLiteral("addRecipe");
    case Kind::editCategory:
        return QStringLiteral("editCategory");
    case Kind::whatsNew:
        return QStringLiteral("whatsNew");
    case Kind::profile:
        return QStringLiteral("profile");
    }
    return {};
}
