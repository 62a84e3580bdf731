/*
 * Places each set of defaults in its own JSON file and hands out two long-lived stores. A suite's
 * file sits in the app group container and the program's own in the user's configuration folder;
 * both names pass through one check that keeps them inside their folder. The two stores made here
 * on first use are never deleted, so references to them stay valid until the process ends.
 */
#include "UserDefaults.h"

#include "Foundation/AppGroup.h"
#include "Logging/ProgramLoggers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>

namespace {

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString safeFileName(const QString &name)
{
    if (isPlainFileName(name))
        return name;
    ProgramLoggers::kit().error(
        QStringLiteral("Defaults name %1 is not a plain file name; using its hash").arg(name).toStdString(),
        Scrivano::Category::general);
    // The hash is 64 hexadecimal digits, so it is itself a plain file name, and the same name
    // always leads to the same file.
    return QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Per user, never derived from the app group folder: with SAVORO_GROUP_DIR=/tmp/x
// that would be a fixed name in a shared folder.
QString inConfigurationFolder(const QString &relative)
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/Savoro/") + relative);
}

std::atomic<UserDefaults *> sharedOverride{nullptr};

// The application name must be set before the first call of standard(), which fixes the path for
// the rest of the process.
QString programFileName()
{
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty())
        program = QStringLiteral("hearthwise");
    return safeFileName(program) + QStringLiteral(".json");
}

// Moves the old file to the new place once, so the settings a user had are kept.
void adoptLegacyFile(const QString &legacy, const QString &current)
{
    const QFileInfo old(legacy);
    // An existing new file wins, so later runs leave here; a symbolic link at the old place is not
    // moved.
    if (QFileInfo::exists(current) || !old.isFile() || old.isSymLink())
        return;
    // Renaming does not create folders, hence mkpath first. After a failure the next start tries
    // again, as long as there is still no new file.
    if (!QDir().mkpath(QFileInfo(current).absolutePath()) || !QFile::rename(legacy, current))
        ProgramLoggers::kit().error(
            QStringLiteral("Cannot move the standard defaults from %1 to %2").arg(legacy, current).toStdString(),
            Scrivano::Category::general);
}

} // namespace

UserDefaults::UserDefaults(const QString &suiteName, QObject *parent)
    : KeyValueFileStore(filePathForSuite(suiteName), parent), m_suiteName(suiteName)
{
}

UserDefaults::UserDefaults(const QString &suiteName, const QString &filePath)
    : KeyValueFileStore(filePath), m_suiteName(suiteName)
{
}

QString UserDefaults::filePathForSuite(const QString &suiteName)
{
    return AppGroup::containerPath() + QStringLiteral("/Library/Preferences/") + safeFileName(suiteName)
           + QStringLiteral(".json");
}

QString UserDefaults::standardFilePath()
{
    return inConfigurationFolder(QStringLiteral("Preferences/") + programFileName());
}

QString UserDefaults::legacyStandardFilePath()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/Savoro/Preferences/") + programFileName());
}

UserDefaults &UserDefaults::standard()
{
    static UserDefaults *const standard = [] {
        adoptLegacyFile(legacyStandardFilePath(), standardFilePath());
        return new UserDefaults(QString(), standardFilePath());
    }();
    return *standard;
}

UserDefaults &UserDefaults::shared()
{
    // Looked up on every call, so a replacement applies to later calls only, and setting null
    // brings the suite back.
    if (UserDefaults *chosen = sharedOverride.load())
        return *chosen;
    static UserDefaults *const suite = new UserDefaults(QString::fromLatin1(AppGroup::identifier));
    return *suite;
}

void UserDefaults::setShared(UserDefaults *defaults)
{
    sharedOverride.store(defaults);
}
