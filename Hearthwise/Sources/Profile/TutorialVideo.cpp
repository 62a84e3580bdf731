/*
 * Copies the video from the program's resources into a folder and returns the copy's file address.
 * The copy is compared byte for byte with the resource and rewritten only on a difference, so
 * repeated calls leave a good file alone. Each failure along the way is logged and gives an empty
 * address.
 */
#include "Profile/TutorialVideo.h"

#include "Foundation/AtomicFile.h"
#include "Logging/ProgramLoggers.h"
#include "Utilities/AppTemporaryDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void logFailure(const QString &what)
{
    ProgramLoggers::app().error(QStringLiteral("Tutorial video unavailable: ").append(what).toStdString(),
                                Scrivano::Category::app);
}

// The bytes of `path` when it is a regular file of its own (a symlink is never read
// through: whatever it points at is not ours to trust).
QByteArray ownFileBytes(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString TutorialVideo::resourcePath()
{
    return QStringLiteral(":/Hearthwise/Profile/sharing-tutorial.webm");
}

QUrl TutorialVideo::localCopy(const QString &folder)
{
    if (folder.isEmpty()) {
        logFailure(QStringLiteral("no private temporary folder"));
        return {};
    }
    QFile resource(resourcePath());
    if (!resource.open(QIODevice::ReadOnly)) {
        logFailure(QStringLiteral("the program holds no video"));
        return {};
    }
    const QByteArray video = resource.readAll();
    const QString path = QDir(folder).filePath(QStringLiteral("sharing-tutorial.webm"));
    // A missing file, a symlink or an unreadable file comes back as no bytes, which differs from
    // the video and so leads to a replacement, just as an outdated copy does.
    if (ownFileBytes(path) != video) {
        // A value here is the error text; an empty optional means the file was written.
        if (const std::optional<QString> error = AtomicFile::replace(path, video)) {
            logFailure(*error);
            return {};
        }
    }
    return QUrl::fromLocalFile(path);
}

QUrl TutorialVideo::localCopy()
{
    return localCopy(FileManager::appTemporaryDirectory());
}
