#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QUrl>

#include <optional>

// How a remote setting reads its kind from a remote-configuration value. A
// structured value may also arrive as text holding JSON, as remote-configuration
// consoles often keep it.
template <typename T>
struct SettingValue;

template <>
struct SettingValue<bool>
{
    [[nodiscard]] static std::optional<bool> read(const QJsonValue &json)
    {
        if (json.isBool())
            return json.toBool();
        return std::nullopt;
    }
};

template <>
struct SettingValue<QString>
{
    static std::optional<QString> read(const QJsonValue &json)
    {
        if (json.isString())
            return json.toString();
        return std::nullopt;
    }
};

// A map from a language code to its feed addresses; only http and https addresses
// are taken, and a value of any other shape is not readable.
template <>
struct SettingValue<QMap<QString, QList<QUrl>>>
{
    [[nodiscard]] static std::optional<QMap<QString, QList<QUrl>>> read(const QJsonValue &json)
    {
        const QJsonValue value = json.isString() ? QJsonDocument::fromJson(json.toString().toUtf8()).object() : json;
        if (!value.isObject())
            return std::nullopt;
        QMap<QString, QList<QUrl>> lists;
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!it.value().isArray())
                return std::nullopt;
            QList<QUrl> urls;
            for (const QJsonValue &entry : it.value().toArray()) {
                const QUrl url(entry.toString(), QUrl::StrictMode);
                if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
                    urls.append(url);
            }
            lists.insert(it.key(), urls);
        }
        return lists;
    }
};
