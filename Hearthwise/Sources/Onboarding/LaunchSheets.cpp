#include "Onboarding/LaunchSheets.h"

#include "Environment/AppEnvironment.h"

namespace LaunchSheets {

[[nodiscard]] std::optional<WhatsNew> choose(const Flags &flags, const QString &versionKey,
                               const QList<WhatsNew::Option> &welcomeOptions,
                               const QMap<QString, QList<WhatsNew::Option>> &optionsByVersion)
{
    if (flags.needShowWelcome == true)
        return WhatsNew{std::nullopt, welcomeOptions};
    if (flags.needShowWhatsNew && flags.needShowWhatsNewInCurrentVersion == true) {
        const auto entry = optionsByVersion.constFind(versionKey);
        if (entry != optionsByVersion.constEnd())
            return WhatsNew{versionKey, entry.value()};
    }
    return std::nullopt;
}

bool dismissalClearsFlags(const Flags &flags)
{
    // An unset flag counts as spent: the start-up seeds both before any screen shows.
    return flags.needShowWelcome == true || flags.needShowWhatsNewInCurrentVersion == true;
}

Flags storedFlags()
{
    return {AppEnvironment::needShowWelcome().value(), AppEnvironment::needShowWhatsNew().value(),
            AppEnvironment::needShowWhatsNewInCurrentVersion().value()};
}

void clearStoredFlags()
{
    AppEnvironment::needShowWelcome().setValue(false);
    AppEnvironment::needShowWhatsNewInCurrentVersion().setValue(false);
}

} // namespace LaunchSheets
