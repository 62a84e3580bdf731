/*
 * Marks a file as changed by writing the current time over its first eight bytes.
 */
#include "StampFile.h"

#include <QDateTime>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace StampFile {

void touch(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    // Offset 0 without truncation: a file made here stays eight bytes long.
    [[maybe_unused]] const auto written = ::pwrite(fd, &stamp, sizeof stamp, 0);
    ::close(fd);
}

} // namespace StampFile
