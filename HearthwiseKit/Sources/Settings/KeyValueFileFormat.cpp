/*
 * Turns a map of variants into JSON bytes and back by walking each value recursively. encodeValue
 * handles only the type ids that normalized produces, so a value has to go through normalized
 * before it is put in a map given to encode. Inside a list or map one unusable element rejects the
 * whole enclosing value, whereas encode and decode leave out just the top-level entry concerned.
 */
#include "KeyValueFileFormat.h"

#include "Coding/ReferenceDate.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace KeyValueFileFormat {
namespace {

[[nodiscard]] std::optional<QJsonValue> encodeValue(const QVariant &value);
std::optional<QVariant> decodeValue(const QJsonValue &json);

// decodeValue compares against the same tag spellings, so a tag renamed here makes entries in
// files already written undecodable unless decodeValue still accepts the old one.
QJsonObject tagged(const char *kind, const QJsonValue &value)
{
    return QJsonObject{{QLatin1String(kind), value}};
}

[[nodiscard]] std::optional<QJsonValue> encodeValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return tagged("bool", value.toBool());
    case QMetaType::LongLong:
        // A qint64 stays an integer inside QJsonValue, so numbers above 2^53, where a double skips
        // values, are written exactly.
        return tagged("int", value.toLongLong());
    case QMetaType::Double:
        return tagged("double", value.toDouble());
    case QMetaType::QString:
        return tagged("string", value.toString());
    case QMetaType::QDateTime:
        return tagged("date", ReferenceDate::toSeconds(value.toDateTime()));
    case QMetaType::QByteArray:
        return tagged("data", QString::fromLatin1(value.toByteArray().toBase64()));
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant &element : value.toList()) {
            const std::optional<QJsonValue> encoded = encodeValue(element);
            // Leaving out a bad element instead of giving up would move the later ones to other
            // positions.
            if (!encoded)
                return std::nullopt;
            array.append(*encoded);
        }
        return tagged("array", array);
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const std::optional<QJsonValue> encoded = encodeValue(it.value());
            if (!encoded)
                return std::nullopt;
            object.insert(it.key(), *encoded);
        }
        return tagged("dictionary", object);
    }
    default:
        return std::nullopt;
    }
}

[[nodiscard]] std::optional<QVariant> decodeValue(const QJsonValue &json)
{
    const QJsonObject object = json.toObject();
    // toObject() answers an empty object for anything else, so a bare 3, null and {} all stop
    // here. Past this point constBegin() can be dereferenced.
    if (object.size() != 1)
        return std::nullopt;
    const QString kind = object.constBegin().key();
    const QJsonValue value = object.constBegin().value();
    // Both the tag and the JSON type have to match: {"int": "3"} fits no branch and reaches the
    // final return with nothing.
    if (kind == QLatin1String("bool") && value.isBool())
        return QVariant(value.toBool());
    if (kind == QLatin1String("int") && value.isDouble())
        return QVariant(value.toInteger());
    // JSON has one number type, so {"double": 2} passes isDouble() and comes back as 2.0; the tag
    // alone keeps it from becoming an integer.
    if (kind == QLatin1String("double") && value.isDouble())
        return QVariant(value.toDouble());
    if (kind == QLatin1String("string") && value.isString())
        return QVariant(value.toString());
    if (kind == QLatin1String("date") && value.isDouble()) {
        if (const std::optional<QDateTime> date = ReferenceDate::fromSeconds(value.toDouble()))
            return QVariant(*date);
        return std::nullopt;
    }
    if (kind == QLatin1String("data") && value.isString())
        return QVariant(QByteArray::fromBase64(value.toString().toLatin1()));
    if (kind == QLatin1String("array") && value.isArray()) {
        QVariantList list;
        for (const QJsonValue &element : value.toArray()) {
            const std::optional<QVariant> decoded = decodeValue(element);
            if (!decoded)
                return std::nullopt;
            list.append(*decoded);
        }
        return QVariant(list);
    }
    if (kind == QLatin1String("dictionary") && value.isObject()) {
        QVariantMap map;
        // Kept in a variable because both iterators must come from one object; each toObject()
        // call returns a separate temporary.
        const QJsonObject entries = value.toObject();
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            const std::optional<QVariant> decoded = decodeValue(it.value());
            if (!decoded)
                return std::nullopt;
            map.insert(it.key(), *decoded);
        }
        return QVariant(map);
    }
    return std::nullopt;
}

} // namespace

[[nodiscard]] std::optional<QVariant> normalized(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QDateTime:
    case QMetaType::QByteArray:
        return value;
    // Each of these fits in a qint64. ULongLong is not listed and yields nothing, since values
    // from 2^63 up have no qint64 form.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return QVariant(value.toLongLong());
    // Widening is exact, so 0.1f is kept as about 0.10000000149, not as 0.1.
    case QMetaType::Float:
        return QVariant(value.toDouble());
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QVariantList list;
        // toList() turns a QStringList into variants holding one QString each, so both list types
        // end up as a QVariantList that encodeValue recognises.
        for (const QVariant &element : value.toList()) {
            const std::optional<QVariant> inner = normalized(element);
            if (!inner)
                return std::nullopt;
            list.append(*inner);
        }
        return QVariant(list);
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            const std::optional<QVariant> inner = normalized(it.value());
            if (!inner)
                return std::nullopt;
            map.insert(it.key(), *inner);
        }
        return QVariant(map);
    }
    default:
        return std::nullopt;
    }
}

QByteArray encode(const QVariantMap &values)
{
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (const std::optional<QJsonValue> encoded = encodeValue(it.value()))
            object.insert(it.key(), *encoded);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

[[nodiscard]] std::optional<QVariantMap> decode(const QByteArray &bytes)
{
    // fromJson reports an error for empty input, so without this test a zero-length file would
    // count as damaged and KeyValueFileStore would move it aside instead of starting with no keys.
    if (bytes.trimmed().isEmpty())
        return QVariantMap();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QVariantMap values;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (const std::optional<QVariant> decoded = decodeValue(it.value()))
            values.insert(it.key(), *decoded);
    }
    return values;
}

} // namespace KeyValueFileFormat
