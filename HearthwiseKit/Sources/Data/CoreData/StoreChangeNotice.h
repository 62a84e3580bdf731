#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

// The store's cross-process change notice: a small file beside the store that every
// commit touches, watched by every program that has the store open. A touch only says
// "look again"; readers confirm with PRAGMA data_version that the store really moved.
class StoreChangeNotice : public QObject
{
    Q_OBJECT

public:
    // Watches the notice file of the store at `storePath` (created when missing).
    explicit StoreChangeNotice(const QString &storePath, QObject *parent = nullptr);

    static QString noticePath(const QString &storePath);
    // Called after a commit, on any thread, in any program.
    static void touch(const QString &storePath);

signals:
    void touched();

private:
    void watch();

    QString m_path;
    QFileSystemWatcher m_watcher;
};
