/*
 * Works out the banner from two row flags, with each real change of a flag passing through one
 * shared setter that signals only when the result differs.
 */
#include "BannerState.h"

void BannerState::setTopVisible(bool visible)
{
    if (visible == !m_topHidden)
        return;
    m_topHidden = !visible;
    emit topVisibleChanged();
    visible ? appeared() : disappeared();
}

void BannerState::setBottomVisible(bool visible)
{
    if (visible == !m_bottomHidden)
        return;
    m_bottomHidden = !visible;
    emit bottomVisibleChanged();
    visible ? appeared() : disappeared();
}

void BannerState::appeared()
{
    setShowBanner(false, false);
}

void BannerState::disappeared()
{
    setShowBanner(m_topHidden && m_bottomHidden, true);
}

void BannerState::setShowBanner(bool show, bool springs)
{
    if (show == m_showBanner)
        return;
    m_showBanner = show;
    // Set before the signal, because springs is announced by showBannerChanged too.
    m_springs = springs;
    emit showBannerChanged();
}
