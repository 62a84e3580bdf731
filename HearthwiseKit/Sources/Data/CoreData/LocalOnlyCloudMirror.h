#pragma once

#include "CloudMirror.h"

// The mirror of a system without a cloud account: nothing is mirrored, and its monitor
// reports that no account is available, so that the user is never told that a sync is
// in progress or has succeeded.
class LocalOnlyCloudMirror : public CloudMirror
{
public:
    void startMirroring(const QString &) override {}
    void stopMirroring() override {}
    SyncStateMonitor &syncStateMonitor() override { return m_monitor; }

private:
    class Monitor : public SyncStateMonitor
    {
    public:
        SyncState setupState() const override { return {}; }
        SyncState importState() const override { return {}; }
        SyncState exportState() const override { return {}; }
        bool isAccountAvailable() const override { return false; }
    };

    Monitor m_monitor;
};
