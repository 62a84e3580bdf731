#pragma once

#include "Settings/AppRemoteConfig.h"
#include "Settings/SettingValue.h"
#include "Utilities/StringExtensions.h"

// One remotely configurable setting: its value is the remote configuration's value
// under "setting_" + the name in snake case when there is one that reads as T, else
// the built-in default. Reading has no side effect.
template <typename T>
class Setting
{
public:
    Setting(const AppRemoteConfig &remoteConfig, const QString &name, T defaultValue)
        : m_remoteConfig(&remoteConfig), m_key(QStringLiteral("setting_") + camelCaseToSnakeCase(name)),
          m_default(std::move(defaultValue))
    {
    }

    const QString &key() const { return m_key; }
    const T &defaultValue() const { return m_default; }

    T value() const
    {
        if (const std::optional<QJsonValue> remote = m_remoteConfig->value(m_key)) {
            if (std::optional<T> read = SettingValue<T>::read(*remote))
                return *read;
        }
        return m_default;
    }

private:
    const AppRemoteConfig *m_remoteConfig;
    QString m_key;
    T m_default;
};
