#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// When the floating save banner of a discovered recipe shows: only while neither the
// picture row nor the end row is on screen, decided when one of them comes or goes
// (a recipe without a picture counts its picture row as off screen from the start).
class BannerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showBanner READ showBanner NOTIFY showBannerChanged)
    // True when the banner last changed because a row left (it slides in with a spring).
    Q_PROPERTY(bool springs READ springs NOTIFY showBannerChanged)
    Q_PROPERTY(bool topVisible READ topVisible WRITE setTopVisible NOTIFY topVisibleChanged)
    Q_PROPERTY(bool bottomVisible READ bottomVisible WRITE setBottomVisible NOTIFY bottomVisibleChanged)

public:
    using QObject::QObject;

    bool showBanner() const { return m_showBanner; }
    bool springs() const { return m_springs; }
    bool topVisible() const { return !m_topHidden; }
    bool bottomVisible() const { return !m_bottomHidden; }
    // The list reports its rows' visibility as it scrolls; only a change is an event.
    void setTopVisible(bool visible);
    void setBottomVisible(bool visible);

signals:
    void showBannerChanged();
    void topVisibleChanged();
    void bottomVisibleChanged();

private:
    void appeared();
    void disappeared();
    void setShowBanner(bool show, bool springs);

    bool m_showBanner = false;
    bool m_springs = false;
    bool m_topHidden = true;
    bool m_bottomHidden = true;
};
