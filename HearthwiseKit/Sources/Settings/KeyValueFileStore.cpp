#include "KeyValueFileStore.h"

#include "Foundation/AtomicFile.h"
#include "Settings/FileLock.h"
#include "Settings/KeyValueFileFormat.h"
#include "Logging/ProgramLoggers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>

#include <sys/stat.h>

namespace {

// Real settings files hold a few kilobytes; one this large is damage or an attack,
// and reading it would only fill memory.
constexpr qint64 maximumFileBytes = 4 * 1024 * 1024;

} // namespace

KeyValueFileStore::KeyValueFileStore(const QString &filePath, QObject *parent)
    : KeyValueStore(parent), m_filePath(QDir::cleanPath(filePath))
{
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        ProgramLoggers::kit().error(
            QStringLiteral("Cannot create the folder of %1; settings stay in memory").arg(m_filePath).toStdString(),
            Scrivano::Category::general);
    // Change notices come from the main thread's event loop, whichever thread made
    // the store first.
    QCoreApplication *app = QCoreApplication::instance();
    if (!parent && app && thread() != app->thread())
        moveToThread(app->thread());
    if (!app || thread() == QThread::currentThread())
        startWatching();
    else
        QMetaObject::invokeMethod(this, &KeyValueFileStore::startWatching, Qt::QueuedConnection);
}

KeyValueFileStore::~KeyValueFileStore() = default;

void KeyValueFileStore::startWatching()
{
    // The file is replaced by a rename on every write, so the folder is watched.
    m_watcher = new QFileSystemWatcher(this);
    m_watcher->addPath(QFileInfo(m_filePath).absolutePath());
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        QStringList changed;
        {
            QMutexLocker lock(&m_mutex);
            changed = refreshLocked(false);
        }
        announceExternalChanges(changed);
    });
}

KeyValueFileStore::FileSignature KeyValueFileStore::signatureOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

QVariant KeyValueFileStore::object(const QString &key) const
{
    QStringList changed;
    QVariant value;
    {
        QMutexLocker lock(&m_mutex);
        changed = refreshLocked(false);
        value = m_values.value(key);
    }
    announceExternalChanges(changed);
    return value;
}

bool KeyValueFileStore::setValue(const QString &key, const QVariant &value)
{
    if (!value.isValid())
        return change(key, std::nullopt);
    const std::optional<QVariant> stored = KeyValueFileFormat::normalized(value);
    if (!stored) {
        ProgramLoggers::kit().error(QStringLiteral("Cannot store a value of type %1 under %2")
                                        .arg(QString::fromLatin1(value.typeName()), key)
                                        .toStdString(),
                                    Scrivano::Category::general);
        return false;
    }
    return change(key, *stored);
}

void KeyValueFileStore::removeObject(const QString &key)
{
    // A file that cannot be written is logged where it fails; a removal has no caller
    // to tell, and the key is gone for this program either way.
    static_cast<void>(change(key, std::nullopt));
}

bool KeyValueFileStore::synchronize()
{
    QStringList changed;
    {
        QMutexLocker lock(&m_mutex);
        changed = refreshLocked(true);
    }
    announceExternalChanges(changed);
    return true;
}

bool KeyValueFileStore::change(const QString &key, const std::optional<QVariant> &value)
{
    QStringList changed;
    bool written = false;
    {
        QMutexLocker lock(&m_mutex);
        FileLock fileLock(m_filePath + QStringLiteral(".lock"));
        // What other programs wrote since the last read stays; only this key changes.
        if (!m_loaded || signatureOf(m_filePath) != m_signature)
            changed = loadFromDiskLocked();
        const auto current = m_values.constFind(key);
        const bool unchanged = value ? current != m_values.constEnd() && *current == *value
                                     : current == m_values.constEnd();
        // The file already holds the value: writing it again would cost a flush to the
        // disk, which start-up paths that re-assert a setting pay on every run.
        changed.removeAll(key);
        if (unchanged) {
            written = true;
        } else {
            if (value)
                m_values.insert(key, *value);
            else
                m_values.remove(key);
            written = writeLocked();
        }
    }
    announceExternalChanges(changed);
    return written;
}

QStringList KeyValueFileStore::refreshLocked(bool force) const
{
    if (m_loaded && !force && signatureOf(m_filePath) == m_signature)
        return {};
    FileLock fileLock(m_filePath + QStringLiteral(".lock"));
    return loadFromDiskLocked();
}

QStringList KeyValueFileStore::loadFromDiskLocked() const
{
    QFile file(m_filePath);
    QVariantMap onDisk;
    FileSignature signature;
    if (file.open(QIODevice::ReadOnly)) {
        signature = signatureOf(m_filePath);
        // One byte more than allowed tells a file at the limit from a larger one,
        // also for a file that grows while it is read.
        const QByteArray bytes = file.read(maximumFileBytes + 1);
        file.close();
        const std::optional<QVariantMap> decoded
            = bytes.size() > maximumFileBytes ? std::nullopt : KeyValueFileFormat::decode(bytes);
        if (decoded) {
            onDisk = *decoded;
        } else {
            moveCorruptFileAside();
            signature = {};
        }
    } else if (file.exists()) {
        ProgramLoggers::kit().error(
            QStringLiteral("Cannot read %1: %2").arg(m_filePath, file.errorString()).toStdString(),
            Scrivano::Category::general);
        return {};
    }

    QStringList changed;
    if (m_loaded) {
        for (auto it = onDisk.cbegin(); it != onDisk.cend(); ++it) {
            if (m_values.value(it.key()) != it.value())
                changed.append(it.key());
        }
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
            if (!onDisk.contains(it.key()))
                changed.append(it.key());
        }
    }
    m_values = onDisk;
    m_signature = signature;
    m_loaded = true;
    return changed;
}

void KeyValueFileStore::moveCorruptFileAside() const
{
    const QString aside = m_filePath + QStringLiteral(".corrupt-")
                          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz"));
    if (QFile::rename(m_filePath, aside))
        ProgramLoggers::kit().error(QStringLiteral("Settings file %1 could not be read; kept as %2 and started empty")
                                 .arg(m_filePath, aside).toStdString(), Scrivano::Category::general);
    else
        ProgramLoggers::kit().error(QStringLiteral("Settings file %1 could not be read nor moved aside; started empty")
                                 .arg(m_filePath).toStdString(), Scrivano::Category::general);
}

bool KeyValueFileStore::writeLocked()
{
    // A failed write leaves the previous file whole; the value stays in memory.
    if (const std::optional<QString> error = AtomicFile::replace(m_filePath, KeyValueFileFormat::encode(m_values))) {
        ProgramLoggers::kit().error(
            QStringLiteral("Cannot write %1: %2").arg(m_filePath, *error).toStdString(), Scrivano::Category::general);
        return false;
    }
    m_signature = signatureOf(m_filePath);
    return true;
}

void KeyValueFileStore::announceExternalChanges(const QStringList &keys) const
{
    if (keys.isEmpty())
        return;
    // Always from the store's own thread, never from inside a caller's read or write.
    auto *self = const_cast<KeyValueFileStore *>(this);
    QMetaObject::invokeMethod(self, [self, keys] { emit self->changedExternally(keys); }, Qt::QueuedConnection);
}
