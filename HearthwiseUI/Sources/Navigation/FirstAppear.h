#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Runs its `appeared` handler the first time the item it is declared in comes
// on screen, and never again for that item: hiding and showing the item again
// (a pushed screen popped, a tab switched away and back) does not repeat it,
// while a newly created item starts afresh.
//
//     Item { FirstAppear { onAppeared: model.presentLaunchSheetIfNeeded() } }
class FirstAppear : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(bool hasAppeared READ hasAppeared NOTIFY hasAppearedChanged)

public:
    explicit FirstAppear(QObject *parent = nullptr);

    bool hasAppeared() const { return m_hasAppeared; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    // Emitted once, after hasAppeared has become true.
    void appeared();
    void hasAppearedChanged();

private:
    void watchWindow();
    bool isOnShow() const;
    void check();

    QPointer<QQuickItem> m_item;
    QMetaObject::Connection m_windowVisibility;
    QMetaObject::Connection m_windowFrames;
    bool m_hasAppeared = false;
};
