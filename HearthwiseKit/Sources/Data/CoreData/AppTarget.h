#pragma once

#include <QList>
#include <QString>

#include <optional>

// Which program runs the kit. Its raw value names the program in the store: the
// transaction author and the prefix of its context names.
class AppTarget
{
public:
    enum Value { app, shareExtension, intentExtension, widgetExtension, tests };

    constexpr AppTarget(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }
    constexpr operator Value() const { return m_value; }

    static QList<AppTarget> allCases();
    // Exact and case-sensitive.
    static std::optional<AppTarget> fromRawValue(const QString &rawValue);
    QString rawValue() const;

private:
    Value m_value;
};
