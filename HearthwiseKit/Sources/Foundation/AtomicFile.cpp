/*
 * Replaces a file's content in one step, so readers see the old bytes or the new ones, not a
 * mixture. replace() fills a temporary file, flushes it, renames it over the target and syncs the
 * folder. Errors come back as text that starts with the failed step; an empty optional means
 * success.
 */
#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {
namespace {

QString failure(const char *step, int error)
{
    return QString::fromLatin1(step) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

[[nodiscard]] std::optional<QString> writeAll(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write() may accept less than it was offered: if 4 of 10 bytes go out, the next round
        // offers the remaining 6.
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failure("write", errno);
        }
        next += written;
        left -= written;
    }
    return std::nullopt;
}

// Writes, flushes and closes the new file; the descriptor is closed either way.
[[nodiscard]] std::optional<QString> fill(int fd, const QByteArray &bytes)
{
    std::optional<QString> error = writeAll(fd, bytes);
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // incomplete content.
    if (!error && ::fsync(fd) != 0)
        error = failure("fsync", errno);
    // close() can report a delayed write error (NFS, some FUSE file systems).
    if (::close(fd) != 0 && !error)
        error = failure("close", errno);
    return error;
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Best effort: the rename is already visible; this only makes it last a power cut.
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

[[nodiscard]] std::optional<QString> replace(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    // It sits in the target's folder because rename() cannot cross file systems. mkostemp()
    // overwrites the six X's in this buffer, which then holds the real name for the later calls.
    QByteArray temporary = folder + '/' + '.' + QFile::encodeName(target.fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure("create", errno);
    // The new file is for its owner only, whatever mode the replaced one had.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        // Saved first, since close() and unlink() may change errno.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return failure("chmod", error);
    }
    if (std::optional<QString> error = fill(fd, bytes)) {
        ::unlink(temporary.constData());
        return error;
    }
    if (::rename(temporary.constData(), finalName.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failure("rename", error);
    }
    syncFolder(folder);
    return std::nullopt;
}

} // namespace AtomicFile
