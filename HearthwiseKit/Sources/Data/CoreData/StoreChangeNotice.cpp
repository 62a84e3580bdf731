/*
 * Watches both the notice file and its directory, so that a replaced or deleted file is found
 * again; either path ends in touched().
 */
#include "StoreChangeNotice.h"

#include "Foundation/StampFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

StoreChangeNotice::StoreChangeNotice(const QString &storePath, QObject *parent)
    : QObject(parent)
    , m_path(noticePath(storePath))
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        // A file replaced or removed by someone drops out of the watch: take it up again.
        watch();
        emit touched();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        // The directory also changes for unrelated files, so this acts only when the notice exists
        // but is not being watched.
        if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path)) {
            watch();
            emit touched();
        }
    });
    watch();
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
}

QString StoreChangeNotice::noticePath(const QString &storePath)
{
    return storePath + QStringLiteral("-changed");
}

void StoreChangeNotice::touch(const QString &storePath)
{
    StampFile::touch(noticePath(storePath));
}

void StoreChangeNotice::watch()
{
    if (!QFileInfo::exists(m_path)) {
        const QByteArray path = QFile::encodeName(m_path);
        // Without O_EXCL or O_TRUNC, a file another program creates in the meantime is simply
        // opened. O_NOFOLLOW refuses a symbolic link, and 0600 limits access to the owner.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0)
            ::close(fd);
    }
    if (!m_watcher.files().contains(m_path))
        m_watcher.addPath(m_path);
}
