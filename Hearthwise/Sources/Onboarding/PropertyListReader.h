#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

// Reads an XML property list into Qt values: dict to QVariantMap, array to
// QVariantList, string to QString, integer to qint64, real to double, true/false to
// bool, data to QByteArray, date to QDateTime. Anything malformed (a bad element,
// text where none belongs, a key without a value, a second top-level value) gives
// no value at all.
namespace PropertyListReader {

[[nodiscard]] std::optional<QVariant> read(const QByteArray &bytes);

} // namespace PropertyListReader
