#pragma once

#include <QString>

#include <optional>

// The iCloud container that mirrors the store, and which of its environments this
// build runs against (a build option; production unless the build says otherwise).
class CloudKit
{
public:
    enum class Environment : qint64 { production = 1, development = 2 };

    static QString containerIdentifier() { return QStringLiteral("iCloud.dev.tolmerin.Hearthwise"); }
    static Environment environment();
    [[nodiscard]] static std::optional<Environment> environmentFromRawValue(qint64 rawValue);
    // The raw value the build was configured with; 1 when it is not a known environment.
    static qint64 configuredEnvironmentRawValue();
};
