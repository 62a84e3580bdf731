/*
 * Picks the distribution configuration, reads the version facts built into the program and hands
 * out the stored settings. Each stored setting is a function-local static, so it is made at the
 * first call and every later call returns a reference to that same object. Install facts and one
 * copy of the user's identifier go through the ubiquitous store, the second copy through the
 * shared defaults, and the sheet flags through the standard defaults. Asking for the user
 * identifier also writes to both stores.
 */
#include "AppEnvironment.h"

#include "Settings/UbiquitousKeyValueStore.h"
#include "Settings/UserDefaults.h"
#include "Logging/ProgramLoggers.h"
#include "Utilities/StringExtensions.h"

#include <QRegularExpression>
#include <QUuid>

AppEnvironment::Configuration AppEnvironment::configurationFrom(const QString &environmentValue,
                                                                const QString &buildValue)
{
    // An empty value counts as not set and is passed over without a log entry. With a build value
    // of "debug", the environment value "app_store" gives appStore, while "prod" matches no raw
    // value, is logged, and leaves debug.
    if (!environmentValue.isEmpty()) {
        if (const std::optional<Configuration> chosen = Configuration::fromRawValue(environmentValue))
            return *chosen;
        ProgramLoggers::kit().error(
            QStringLiteral("Unknown SAVORO_CONFIGURATION %1 ignored").arg(environmentValue).toStdString(),
            Scrivano::Category::general);
    }
    if (const std::optional<Configuration> built = Configuration::fromRawValue(buildValue))
        return *built;
    // Reached only when the build value is no raw value either; debug makes isRelease() false.
    return Configuration::debug;
}

AppEnvironment::Configuration AppEnvironment::configuration()
{
    // The static keeps the first answer, so changing the environment variable later in the process
    // has no effect.
    static const Configuration chosen = configurationFrom(qEnvironmentVariable("SAVORO_CONFIGURATION"),
                                                          QStringLiteral(SAVORO_CONFIGURATION));
    return chosen;
}

QString AppEnvironment::currentVersion()
{
    return QStringLiteral(SAVORO_VERSION);
}

qint64 AppEnvironment::currentBuild()
{
    // A text that does not parse is logged on every call and reported as 0, so callers always get
    // a number.
    if (const std::optional<qint64> build = parseBuildNumber(QStringLiteral(SAVORO_BUILD_NUMBER)))
        return *build;
    ProgramLoggers::kit().error(QStringLiteral("Build number %1 is not a decimal integer")
                                    .arg(QStringLiteral(SAVORO_BUILD_NUMBER))
                                    .toStdString(),
                                Scrivano::Category::general);
    return 0;
}

std::optional<qint64> AppEnvironment::parseBuildNumber(const QString &text)
{
    // Stricter than toLongLong(), which tolerates surrounding white space. "+42" passes, but " 42"
    // does not, and because \z matches only at the very end, neither does "42" followed by a
    // newline.
    static const QRegularExpression decimal(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern sets no limit on length, so ok is what catches overflow: 9223372036854775808,
    // one above the largest qint64, gives nothing.
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

QString AppEnvironment::whatsNewKey(const QString &version)
{
    // With the patch dropped, 1.4.1 and 1.4.2 share the key "HearthwiseApp.1.4.needShowWhatsNew".
    return QStringLiteral("HearthwiseApp.") + versionDroppingPatch(version) + QStringLiteral(".needShowWhatsNew");
}

UserDefault<std::optional<QDateTime>> &AppEnvironment::installDate()
{
    static UserDefault<std::optional<QDateTime>> value(QStringLiteral("HearthwiseApp.installDate"),
                                                       UbiquitousKeyValueStore::defaultStore());
    return value;
}

UserDefault<std::optional<qint64>> &AppEnvironment::installBuild()
{
    static UserDefault<std::optional<qint64>> value(QStringLiteral("HearthwiseApp.installBuild"),
                                                    UbiquitousKeyValueStore::defaultStore());
    return value;
}

UserDefault<std::optional<QString>> &AppEnvironment::installVersion()
{
    static UserDefault<std::optional<QString>> value(QStringLiteral("HearthwiseApp.installVersion"),
                                                     UbiquitousKeyValueStore::defaultStore());
    return value;
}

UserDefault<std::optional<QString>> &AppEnvironment::userIdentifierCloud()
{
    static UserDefault<std::optional<QString>> value(QStringLiteral("HearthwiseApp.userIdentifier"),
                                                     UbiquitousKeyValueStore::defaultStore());
    return value;
}

UserDefault<std::optional<QString>> &AppEnvironment::userIdentifierLocal()
{
    // The same key as the cloud copy; only the store differs.
    static UserDefault<std::optional<QString>> value(QStringLiteral("HearthwiseApp.userIdentifier"),
                                                     UserDefaults::shared());
    return value;
}

UserDefault<bool> &AppEnvironment::needShowWhatsNew()
{
    static UserDefault<bool> value(true, QStringLiteral("HearthwiseApp.needShowWhatsNew"), UserDefaults::standard());
    return value;
}

UserDefault<std::optional<bool>> &AppEnvironment::needShowWelcome()
{
    static UserDefault<std::optional<bool>> value(QStringLiteral("HearthwiseApp.needShowWelcome"),
                                                  UserDefaults::standard());
    return value;
}

UserDefault<std::optional<bool>> &AppEnvironment::needShowWhatsNewInCurrentVersion()
{
    // The key contains the running version, so each new major or minor version has a flag of its
    // own.
    static UserDefault<std::optional<bool>> value(whatsNewKey(currentVersion()), UserDefaults::standard());
    return value;
}

QString AppEnvironment::userIdentifier()
{
    // The cloud copy wins when the two differ: with cloud "A" and local "B", the local copy
    // becomes "A".
    if (const std::optional<QString> cloud = userIdentifierCloud().value()) {
        userIdentifierLocal().setValue(*cloud);
        return *cloud;
    }
    if (const std::optional<QString> local = userIdentifierLocal().value()) {
        userIdentifierCloud().setValue(*local);
        return *local;
    }
    // This system has no per-vendor device identifier, so a new one is made.
    const QString identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // Both copies are written before returning, so the next call finds this identifier instead of
    // making another.
    userIdentifierCloud().setValue(identifier);
    userIdentifierLocal().setValue(identifier);
    return identifier;
}
