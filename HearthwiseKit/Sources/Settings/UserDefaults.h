#pragma once

#include "Settings/KeyValueFileStore.h"

// User defaults: a program's own standard defaults, or a named suite such as the app
// group's, which all four programs share.
//
// The app group's suite lives in the group container under
// Library/Preferences/<suite>.json; a program's standard defaults live in the user's
// configuration folder, $XDG_CONFIG_HOME/Savoro/Preferences/<program name>.json.
class UserDefaults : public KeyValueFileStore
{
    Q_OBJECT
public:
    // The suite's file; a suite name that is not a plain file name is refused with a
    // log line and kept in a file named after its hash, never outside the folder.
    explicit UserDefaults(const QString &suiteName, QObject *parent = nullptr);

    QString suiteName() const { return m_suiteName; }

    // The running program's standard defaults, made on first use. A file left at the
    // old place (legacyStandardFilePath) is taken over first when there is none yet.
    static UserDefaults &standard();
    // The app group's suite "group.dev.tolmerin.share", made once per process on first
    // use; `setShared` replaces it (the store passed must outlive its use).
    static UserDefaults &shared();
    static void setShared(UserDefaults *defaults);

    static QString filePathForSuite(const QString &suiteName);
    static QString standardFilePath();
    // Where earlier builds kept the standard defaults by default: beside the default
    // app group, $XDG_DATA_HOME/Savoro/Preferences/<program name>.json. Never a folder
    // derived from SAVORO_GROUP_DIR, which may be a shared one.
    static QString legacyStandardFilePath();

private:
    UserDefaults(const QString &suiteName, const QString &filePath);
    QString m_suiteName;
};
