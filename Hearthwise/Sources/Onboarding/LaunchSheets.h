#pragma once

#include "Onboarding/WhatsNew.h"

#include <QMap>
#include <QString>

#include <optional>

// Which first-run sheet the home screen offers when it first appears, and when the
// flags that offer it are spent. The welcome comes first; otherwise the what's-new
// sheet of the running major.minor version, when that version has an entry; else
// none. Any sheet's dismissal spends both flags, so the welcome also consumes the
// what's-new sheet of the version that was installed.
namespace LaunchSheets {

struct Flags {
    std::optional<bool> needShowWelcome;
    bool needShowWhatsNew = true;
    std::optional<bool> needShowWhatsNewInCurrentVersion;
};

// The content to show, or none. `versionKey` is the running version without its
// last component.
[[nodiscard]] std::optional<WhatsNew> choose(const Flags &flags, const QString &versionKey,
                               const QList<WhatsNew::Option> &welcomeOptions,
                               const QMap<QString, QList<WhatsNew::Option>> &optionsByVersion);

// True when a dismissal is to clear both flags: one of them is still set.
bool dismissalClearsFlags(const Flags &flags);

// The flags as stored, and their clearing after a dismissal.
Flags storedFlags();
void clearStoredFlags();

} // namespace LaunchSheets
