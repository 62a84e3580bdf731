/*
 * Stands in for a desktop presenter by appending calls to public lists in call order. Dismissing
 * only records the identifier: the entry stays in `presented` and no `dismissed` signal follows.
 */
#pragma once

#include "Notifications/UserNotificationPresenter.h"

#include <QList>
#include <QStringList>

// Records what would be shown; `activate` plays the user's tap.
class FakeNotificationPresenter : public UserNotificationPresenter
{
    Q_OBJECT

public:
    using UserNotificationPresenter::UserNotificationPresenter;

    struct Presented
    {
        UserNotification notification;
        bool withSound = false;
    };

    bool isAvailable() const override { return available; }
    void present(const UserNotification &notification, bool withSound) override
    {
        presented.append({notification, withSound});
    }
    void dismiss(const QString &identifier) override { dismissedIdentifiers.append(identifier); }

    // Emits for whatever identifier is given, even one that was never presented.
    void activate(const QString &identifier) { emit activated(identifier); }

    // Set to false to play a desktop without a notification service.
    bool available = true;
    QList<Presented> presented;
    QStringList dismissedIdentifiers;
};
