#pragma once

#include "Model/RawValueEnum.h"
#include "Settings/UserDefault.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Facts about the running build and the installation, shared by all four programs:
// the distribution configuration, version and build, the install facts, the user's
// one identifier and the flags of the welcome and what's-new sheets. Static only.
class AppEnvironment
{
public:
    AppEnvironment() = delete;

    struct ConfigurationCases
    {
        enum Value { unitTesting, uiTesting, debug, testFlight, appStore };
    };

    // The distribution configuration. Its raw value is also the launch event's
    // "configuration" parameter.
    class Configuration : public RawValueEnum<Configuration, ConfigurationCases>
    {
    public:
        using RawValueEnum::RawValueEnum;

        static constexpr RawValueCase<Value> rawValueTable[] = {
            {unitTesting, "unitTesting"},
            {uiTesting, "uiTesting"},
            {debug, "debug"},
            {testFlight, "test_flight"},
            {appStore, "app_store"},
        };

        constexpr bool isRelease() const { return value() == testFlight || value() == appStore; }
        constexpr bool isTesting() const { return value() == unitTesting || value() == uiTesting; }
        constexpr bool isPreview() const { return false; }
    };

    // Chosen once per process: the environment variable SAVORO_CONFIGURATION when it
    // holds a raw value, else the build's SAVORO_CONFIGURATION option. Tests run as
    // unitTesting.
    static Configuration configuration();
    // What configuration() decides from these inputs; an unknown environment value is
    // logged and ignored.
    static Configuration configurationFrom(const QString &environmentValue, const QString &buildValue);

    // The build's version text and build number (from the build system).
    static QString currentVersion();
    static qint64 currentBuild();
    // A decimal integer with an optional leading sign, else nothing.
    [[nodiscard]] static std::optional<qint64> parseBuildNumber(const QString &text);

    // Stored values. Each is made once per process, at first use.
    static UserDefault<std::optional<QDateTime>> &installDate();
    static UserDefault<std::optional<qint64>> &installBuild();
    static UserDefault<std::optional<QString>> &installVersion();
    static UserDefault<std::optional<QString>> &userIdentifierCloud();
    static UserDefault<std::optional<QString>> &userIdentifierLocal();
    static UserDefault<bool> &needShowWhatsNew();
    static UserDefault<std::optional<bool>> &needShowWelcome();
    static UserDefault<std::optional<bool>> &needShowWhatsNewInCurrentVersion();

    // "HearthwiseApp." + the version without its last component + ".needShowWhatsNew".
    static QString whatsNewKey(const QString &version);

    // The user's identifier: the cloud copy, else the local copy, else a new UUID in
    // upper case; every read writes the chosen identifier back so both copies agree.
    static QString userIdentifier();
};
