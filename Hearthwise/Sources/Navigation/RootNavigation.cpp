#include "Navigation/RootNavigation.h"

#include "Localization/L10n.h"

#include <QVariantMap>

RootNavigation::RootNavigation(Idiom idiom, QObject *parent)
    : QObject(parent)
    , m_idiom(idiom)
{
}

RootNavigation::Idiom RootNavigation::idiomForWidth(int logicalWidth)
{
    return logicalWidth < 700 ? Idiom::phone : Idiom::pad;
}

std::optional<RootNavigation::Idiom> RootNavigation::idiomNamed(const QString &name)
{
    if (name == u"phone")
        return Idiom::phone;
    if (name == u"pad")
        return Idiom::pad;
    return std::nullopt;
}

QString RootNavigation::idiom() const
{
    return m_idiom == Idiom::phone ? QStringLiteral("phone") : QStringLiteral("pad");
}

bool RootNavigation::discoverVisible() const
{
    // The user's switch only counts while the remote switch is on.
    return m_discoverEnabled && m_showDiscover;
}

QVariantList RootNavigation::destinations() const
{
    QVariantList list;
    for (const NavigationItem item : {NavigationItem::featured, NavigationItem::all, NavigationItem::favorite,
                                      NavigationItem::discover, NavigationItem::search}) {
        if (item == NavigationItem::discover && !discoverVisible())
            continue;
        list.append(QVariantMap{{QStringLiteral("item"), item.rawValue()},
                                {QStringLiteral("title"), title(item)},
                                {QStringLiteral("symbol"), symbol(item)}});
    }
    return list;
}

void RootNavigation::setDiscoverEnabled(bool remoteSwitch)
{
    if (m_discoverEnabled == remoteSwitch)
        return;
    m_discoverEnabled = remoteSwitch;
    emit destinationsChanged();
}

void RootNavigation::setShowDiscover(bool userSwitch)
{
    if (m_showDiscover == userSwitch)
        return;
    m_showDiscover = userSwitch;
    emit destinationsChanged();
}

QString RootNavigation::title(NavigationItem item)
{
    namespace Texts = L10n::Localizable;
    switch (item.value()) {
    case NavigationItem::featured:
        return Texts::ContentView::featured();
    case NavigationItem::all:
        return Texts::RecipeCategory::Static::all();
    case NavigationItem::favorite:
        return Texts::RecipeCategory::Static::favorites();
    case NavigationItem::discover:
        return Texts::Discover::title();
    case NavigationItem::search:
        return Texts::ContentView::search();
    }
    return {};
}

QString RootNavigation::symbol(NavigationItem item)
{
    switch (item.value()) {
    case NavigationItem::featured:
        return QStringLiteral("list.bullet.below.rectangle");
    case NavigationItem::all:
        return QStringLiteral("tray.full.fill");
    case NavigationItem::favorite:
        return QStringLiteral("star.fill");
    case NavigationItem::discover:
        return QStringLiteral("sparkles.rectangle.stack.fill");
    case NavigationItem::search:
        return QStringLiteral("magnifyingglass");
    }
    return {};
}
