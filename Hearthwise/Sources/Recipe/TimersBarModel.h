#pragma once

#include "Dependencies/Injected.h"
#include "Timers/CookingTimer.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class TimerService;

// The chips of the timers bar: every cooking timer of the timer service, of all
// recipes, in the service's order. Timers that come and go are inserted and removed row
// by row, so the other chips keep their state (a shake under way, say).
class TimersBarModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TimerRole = Qt::UserRole + 1, RecipeNameRole, TimerIdRole };
    using EventSink = std::function<void(const QString &event, const QVariantMap &parameters)>;

    explicit TimersBarModel(QObject *parent = nullptr);
    TimersBarModel(EventSink events, QObject *parent);

    int count() const { return int(m_timers.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The chip's remove control: reports "delete_timer" and removes the timer with its notifications.
    Q_INVOKABLE void remove(int row);

signals:
    void countChanged();

private:
    void follow();

    Injected<TimerService> m_service;
    EventSink m_events;
    QList<QPointer<CookingTimer>> m_timers;
};
