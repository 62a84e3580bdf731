#pragma once

#include "Coding/JsonReader.h"
#include "Coding/JsonWriter.h"

#include <QHashFunctions>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <optional>

// One case of an enumeration with a text raw value. Raw values are Latin-1
// literals: they are stored and coded, so they never change.
template <typename Value>
struct RawValueCase
{
    Value value;
    const char *rawValue;
};

// The shape shared by the enumerations whose cases have a text raw value. The
// cases live in a small struct so that they read as `Type::caseName`; the type
// lists them once, in declaration order, in `static constexpr rawValueTable[]`:
//
//     struct ShareTTLCases { enum Value { day, week, month }; };
//     class ShareTTL : public RawValueEnum<ShareTTL, ShareTTLCases>
//     {
//     public:
//         using RawValueEnum::RawValueEnum;
//         static constexpr RawValueCase<Value> rawValueTable[] = {{day, "day"}, ...};
//     };
//
// Equality and hashing follow the case, so they follow the raw value too.
template <typename Derived, typename Cases>
class RawValueEnum : public Cases
{
public:
    using Value = typename Cases::Value;

    constexpr RawValueEnum(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }
    constexpr operator Value() const { return m_value; }

    // Every case, in declaration order.
    static QList<Derived> allCases()
    {
        QList<Derived> cases;
        for (const RawValueCase<Value> &entry : Derived::rawValueTable)
            cases.append(Derived(entry.value));
        return cases;
    }

    // The case whose raw value is exactly `rawValue` (case-sensitive, untrimmed).
    [[nodiscard]] static std::optional<Derived> fromRawValue(const QString &rawValue)
    {
        for (const RawValueCase<Value> &entry : Derived::rawValueTable) {
            if (rawValue == QLatin1String(entry.rawValue))
                return Derived(entry.value);
        }
        return std::nullopt;
    }

    QString rawValue() const
    {
        for (const RawValueCase<Value> &entry : Derived::rawValueTable) {
            if (entry.value == m_value)
                return QString::fromLatin1(entry.rawValue);
        }
        return QString();
    }

    // The coded form is the raw value as a single text value.
    void encode(JsonWriter &writer) const { writer.writeString(rawValue()); }

    // A coded raw value that is no case fails as dataCorrupted; the first case
    // is returned only together with that recorded error.
    static Derived decode(const JsonReader &reader)
    {
        const Derived fallback(Derived::rawValueTable[0].value);
        const QString text = reader.toString();
        if (reader.failed())
            return fallback;
        if (const std::optional<Derived> item = fromRawValue(text))
            return *item;
        reader.fail(CodingError::Kind::dataCorrupted,
                    QStringLiteral("Cannot initialize from invalid String value %1").arg(text));
        return fallback;
    }

    friend size_t qHash(const Derived &item, size_t seed = 0) noexcept
    {
        return qHash(int(item.value()), seed);
    }

private:
    Value m_value;
};
