#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The file form of a key-value store: a JSON object from key to a one-entry object
// naming the value's kind ({"bool": true}, {"int": 3}, {"double": 2.5},
// {"string": "x"}, {"date": seconds since 2001-01-01 UTC}, {"data": base64},
// {"array": [...]}, {"dictionary": {...}}), so every kind survives a round trip.
namespace KeyValueFileFormat {

// The value in the one form the stores keep (integers as qint64, floats as double),
// or nothing for a kind the file cannot hold.
[[nodiscard]] std::optional<QVariant> normalized(const QVariant &value);

QByteArray encode(const QVariantMap &values);
// Nothing when the bytes are not a store file; entries of an unknown form are skipped.
[[nodiscard]] std::optional<QVariantMap> decode(const QByteArray &bytes);

} // namespace KeyValueFileFormat
