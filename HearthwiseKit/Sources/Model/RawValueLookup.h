#pragma once

#include "Coding/JsonReader.h"

#include <QString>

#include <optional>

// Shared by the enumerations with text raw values (each offers allCases() and
// rawValue()): the exact, case-sensitive match, and reading a coded raw value.
namespace RawValueLookup {

template <typename Enum>
std::optional<Enum> find(const QString &rawValue)
{
    for (const Enum item : Enum::allCases()) {
        if (item.rawValue() == rawValue)
            return item;
    }
    return std::nullopt;
}

// A coded raw value that is no case fails as dataCorrupted; `fallback` is only
// returned together with that recorded error.
template <typename Enum>
Enum decode(const JsonReader &reader, Enum fallback)
{
    const QString rawValue = reader.toString();
    if (reader.failed())
        return fallback;
    if (const std::optional<Enum> item = find<Enum>(rawValue))
        return *item;
    reader.fail(CodingError::Kind::dataCorrupted,
                QStringLiteral("Cannot initialize from invalid String value %1").arg(rawValue));
    return fallback;
}

} // namespace RawValueLookup
