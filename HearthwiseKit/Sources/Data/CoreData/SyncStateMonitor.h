#pragma once

#include <QDateTime>
#include <QObject>

#include <optional>

// What the cloud mirror reports of its three activities (set-up, import, export). The
// store service turns them into one summary for the profile screen.
class SyncStateMonitor : public QObject
{
    Q_OBJECT

public:
    struct SyncState
    {
        enum class Kind { notStarted, inProgress, succeeded, failed };
        Kind kind = Kind::notStarted;
        std::optional<QDateTime> started;
        std::optional<QDateTime> ended;

        bool operator==(const SyncState &) const = default;
    };

    using QObject::QObject;

    virtual SyncState setupState() const = 0;
    virtual SyncState importState() const = 0;
    virtual SyncState exportState() const = 0;
    // False when no cloud account can be used: nothing will ever sync.
    virtual bool isAccountAvailable() const = 0;

signals:
    // Any of the three states, or the account's availability, changed.
    void stateChanged();
};
