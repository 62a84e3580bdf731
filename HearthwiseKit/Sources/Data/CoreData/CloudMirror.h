#pragma once

#include "SyncStateMonitor.h"

#include <QString>

// Mirrors the store to the user's cloud container and reports how that goes. Only the
// main app mirrors. The platform's mirroring is not on this system: the default
// (LocalOnlyCloudMirror) mirrors nowhere and says so.
class CloudMirror
{
public:
    virtual ~CloudMirror() = default;

    // Starts mirroring the store file at `storePath`; stopMirroring() ends it.
    virtual void startMirroring(const QString &storePath) = 0;
    virtual void stopMirroring() = 0;
    virtual SyncStateMonitor &syncStateMonitor() = 0;
};
