#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

class JsonReader;
class JsonWriter;

// The lifetime a user picks for a recipe's share link. The raw value travels in
// the share request; the model attaches no duration to it.
class ShareTTL
{
public:
    enum Value { day, week, month };

    constexpr ShareTTL(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }
    constexpr operator Value() const { return m_value; }

    static QList<ShareTTL> allCases(); // day, week, month
    // Exact, case-sensitive: "Day" and "DAY" are nothing.
    static std::optional<ShareTTL> fromRawValue(const QString &rawValue);

    QString rawValue() const; // "day", "week", "month"
    QString id() const { return rawValue(); }
    // The localised option text ("RecipeShare.TTL.Day", ...).
    QString title() const;

    void encode(JsonWriter &writer) const;
    static ShareTTL decode(const JsonReader &reader);

private:
    Value m_value;
};

inline size_t qHash(ShareTTL ttl, size_t seed = 0)
{
    return qHash(ttl.rawValue(), seed);
}
