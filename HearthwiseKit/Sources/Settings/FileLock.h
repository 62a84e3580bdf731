#pragma once

#include <QString>

// An exclusive advisory lock (flock) on a lock file, held for the object's life. The
// kernel drops it when the process dies, so a crash never leaves the store locked.
class FileLock
{
public:
    explicit FileLock(const QString &lockFilePath);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
