/*
 * Creates a per-user folder and the app's folder inside it, and gives out the path only after both
 * pass the same checks on type, owner and mode.
 */
#include "AppTemporaryDirectory.h"

#include "Logging/ProgramLoggers.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void logRefusal(const QString &path, const QString &why)
{
    ProgramLoggers::kit().error(QStringLiteral("Temporary folder %1 refused: %2").arg(path, why).toStdString(),
                                Scrivano::Category::general);
}

// Makes `path` a directory only this user can enter, or says why it cannot be one.
bool ensurePrivateDirectory(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // An existing entry is no failure here; it goes through the checks below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        logRefusal(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info {};
    // lstat does not follow a symlink, so a link to a directory fails the S_ISDIR test.
    if (::lstat(native.constData(), &info) != 0) {
        logRefusal(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        logRefusal(path, QStringLiteral("not a directory"));
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        logRefusal(path, QStringLiteral("owned by another user"));
        return false;
    }
    // 077 masks the group and other bits: 0755 leaves 055 and is tightened, while 0700 leaves 0
    // and needs no chmod.
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        logRefusal(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

} // namespace

namespace FileManager {

QString appTemporaryDirectory()
{
    const QString userFolder = QDir::tempPath() + QStringLiteral("/savoro-") + QString::number(::geteuid());
    const QString appFolder = userFolder + QStringLiteral("/dev.tolmerin.Hearthwise");
    // The outer folder goes first, so nothing is created inside one that was refused.
    if (!ensurePrivateDirectory(userFolder) || !ensurePrivateDirectory(appFolder))
        return QString();
    return appFolder;
}

} // namespace FileManager
