#pragma once

#include "Settings/KeyValueStore.h"

#include <QMutex>
#include <QVariantMap>

class QFileSystemWatcher;

// A key-value store kept in one file that several programs read and write at once.
//
// Every write takes the file's lock, reads what is on disk, changes the one key and
// replaces the file atomically, so a key written by another program is never lost.
// Reads answer from memory and re-read the file only when it changed on disk. Keys
// that another program changed are announced through `changedExternally`, found
// by comparing the file with what this process knew. A file that cannot be read, or
// one of more than 4 MB (far more than any real settings file), is
// moved aside (".corrupt-" and a time stamp) and the store starts empty. When the
// folder cannot be written the store keeps working in memory and logs why.
class KeyValueFileStore : public KeyValueStore
{
    Q_OBJECT
public:
    explicit KeyValueFileStore(const QString &filePath, QObject *parent = nullptr);
    ~KeyValueFileStore() override;

    QString filePath() const { return m_filePath; }

    QVariant object(const QString &key) const override;
    [[nodiscard]] bool setValue(const QString &key, const QVariant &value) override;
    void removeObject(const QString &key) override;
    [[nodiscard]] bool synchronize() override;

private:
    struct FileSignature
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNanoseconds = 0;
        bool operator==(const FileSignature &) const = default;
    };

    static FileSignature signatureOf(const QString &path);
    void startWatching();
    // Re-reads the file when it changed; call with m_mutex held. Answers the keys
    // whose values differ from what this process knew.
    QStringList refreshLocked(bool force) const;
    QStringList loadFromDiskLocked() const;
    void moveCorruptFileAside() const;
    [[nodiscard]] bool writeLocked();
    // False when the file could not be written (logged there); the value is kept in memory.
    [[nodiscard]] bool change(const QString &key, const std::optional<QVariant> &value);
    void announceExternalChanges(const QStringList &keys) const;

    const QString m_filePath;
    mutable QMutex m_mutex;
    mutable QVariantMap m_values;
    mutable FileSignature m_signature;
    mutable bool m_loaded = false;
    QFileSystemWatcher *m_watcher = nullptr;
};
