#pragma once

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

    class Configuration
    {
    public:
        enum Value { unitTesting, uiTesting, debug, testFlight, appStore };

        constexpr Configuration(Value value) : m_value(value) {}

        constexpr Value value() const { return m_value; }
        // "unitTesting", "uiTesting", "debug", "test_flight", "app_store": also the
        // launch event's "configuration" parameter.
        QString rawValue() const;
        // The case whose raw value is exactly `rawValue`, else nothing.
        static std::optional<Configuration> fromRawValue(const QString &rawValue);

        constexpr bool isRelease() const { return m_value == testFlight || m_value == appStore; }
        constexpr bool isTesting() const { return m_value == unitTesting || m_value == uiTesting; }
        constexpr bool isPreview() const { return false; }

        constexpr bool operator==(const Configuration &) const = default;

    private:
        Value m_value;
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
    static std::optional<qint64> parseBuildNumber(const QString &text);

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
