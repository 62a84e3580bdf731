/*
 * Turns a program into its raw text and back; fromRawValue() searches allCases() through
 * rawValue(), so a case missing from the list cannot be found.
 */
#include "AppTarget.h"

QList<AppTarget> AppTarget::allCases()
{
    return {app, shareExtension, intentExtension, widgetExtension, tests};
}

std::optional<AppTarget> AppTarget::fromRawValue(const QString &rawValue)
{
    // The comparison is exact: "App" finds nothing.
    for (AppTarget target : allCases()) {
        if (target.rawValue() == rawValue)
            return target;
    }
    return std::nullopt;
}

QString AppTarget::rawValue() const
{
    switch (m_value) {
    case app:
        return QStringLiteral("app");
    case shareExtension:
        return QStringLiteral("shareExtension");
    case intentExtension:
        return QStringLiteral("intentExtension");
    case widgetExtension:
        return QStringLiteral("widgetExtension");
    case tests:
        return QStringLiteral("tests");
    }
    // Reached only by a value outside the enum.
    return {};
}
