#pragma once

#include "Coding/JsonCoding.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QVariant>

#include <optional>

// How a stored setting turns a coded type into JSON data and back.
//
// The records of the model code through JsonCoding (`encode(JsonWriter &)` and
// `static T decode(const JsonReader &)`), which keeps their key order. Otherwise a
// type is coded when it has `toJson()` (answering QJsonValue, QJsonObject, QJsonArray
// or the JSON bytes) and a static `fromJson(...)` taking the same form and answering
// std::optional<T>; lists and maps of Qt's own kinds code as JSON too.
// Specialise JsonCoder for a type that codes some other way.
template <typename T>
struct JsonCoder
{
    [[nodiscard]] static std::optional<QByteArray> encode(const T &value)
    {
        if constexpr (requires(JsonWriter &writer) { value.encode(writer); }) {
            const CodingResult<QByteArray> coded = JsonCoding::encode(value);
            if (!coded)
                return std::nullopt;
            return *coded;
        } else if constexpr (requires { value.toJson(); }) {
            return bytesOf(value.toJson());
        } else if constexpr (requires { QJsonValue::fromVariant(QVariant::fromValue(value)); }) {
            const QJsonValue json = QJsonValue::fromVariant(QVariant::fromValue(value));
            if (json.isNull() || json.isUndefined())
                return std::nullopt;
            return bytesOf(json);
        } else {
            return std::nullopt;
        }
    }

    [[nodiscard]] static std::optional<T> decode(const QByteArray &data)
    {
        if constexpr (requires(const JsonReader &reader) { T::decode(reader); }) {
            CodingResult<T> decoded = JsonCoding::decode<T>(data);
            if (!decoded)
                return std::nullopt;
            return std::move(decoded.value());
        } else if constexpr (requires { T::fromJson(data); }) {
            return T::fromJson(data);
        } else {
            QJsonParseError error;
            // Wrapped in an array so that a bare value (a number, a text) parses too.
            const QJsonDocument document = QJsonDocument::fromJson("[" + data + "]", &error);
            if (error.error != QJsonParseError::NoError || document.array().size() != 1)
                return std::nullopt;
            const QJsonValue json = document.array().first();
            if constexpr (requires { T::fromJson(json); }) {
                return T::fromJson(json);
            } else if constexpr (requires { T::fromJson(json.toObject()); }) {
                if (!json.isObject())
                    return std::nullopt;
                return T::fromJson(json.toObject());
            } else if constexpr (requires { T::fromJson(json.toArray()); }) {
                if (!json.isArray())
                    return std::nullopt;
                return T::fromJson(json.toArray());
            } else {
                const QVariant variant = json.toVariant();
                if (!variant.canConvert<T>())
                    return std::nullopt;
                return variant.value<T>();
            }
        }
    }

private:
    static QByteArray bytesOf(const QByteArray &json) { return json; }
    static QByteArray bytesOf(const QJsonObject &json) { return QJsonDocument(json).toJson(QJsonDocument::Compact); }
    static QByteArray bytesOf(const QJsonArray &json) { return QJsonDocument(json).toJson(QJsonDocument::Compact); }
    static QByteArray bytesOf(const QJsonValue &json)
    {
        if (json.isObject())
            return bytesOf(json.toObject());
        if (json.isArray())
            return bytesOf(json.toArray());
        const QByteArray wrapped = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
        return wrapped.mid(1, wrapped.size() - 2);
    }
};
