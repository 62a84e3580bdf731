#pragma once

#include "Coding/CodingResult.h"
#include "Coding/JsonReader.h"
#include "Coding/JsonWriter.h"

#include <QByteArray>

// Whole-document coding of any record that offers
//     void encode(JsonWriter &) const;   and   static T decode(const JsonReader &);
namespace JsonCoding {

template <typename T>
[[nodiscard]] CodingResult<QByteArray> encode(const T &value)
{
    JsonWriter writer;
    value.encode(writer);
    if (writer.failed())
        return *writer.error();
    return writer.json();
}

template <typename T>
[[nodiscard]] CodingResult<T> decode(const QByteArray &json)
{
    const JsonReader reader = JsonReader::parse(json);
    if (reader.failed())
        return reader.error();
    T value = T::decode(reader);
    if (reader.failed())
        return reader.error();
    return value;
}

} // namespace JsonCoding
