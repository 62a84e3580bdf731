#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// The main navigation items (tabs) of the app; the raw value is the case name
// and is what a deep link's "tab" carries.
class NavigationItem
{
public:
    enum Value { featured, discover, all, favorite, search };

    constexpr NavigationItem(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }
    constexpr operator Value() const { return m_value; }

    static QList<NavigationItem> allCases(); // featured, discover, all, favorite, search
    // Exact, case-sensitive, untrimmed.
    static std::optional<NavigationItem> fromRawValue(const QString &rawValue);
    QString rawValue() const;

private:
    Value m_value;
};

inline size_t qHash(NavigationItem item, size_t seed = 0)
{
    return qHash(item.rawValue(), seed);
}
