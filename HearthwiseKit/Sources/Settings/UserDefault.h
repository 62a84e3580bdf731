#pragma once

#include "Events/CurrentValueSubject.h"
#include "Settings/JsonCoder.h"
#include "Settings/KeyValueStore.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <type_traits>


namespace UserDefaultDetail {

template <typename T>
struct IsOptional : std::false_type
{
};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type
{
};

// The store a setting really uses: in the testing configurations every setting lives
// in the program's standard defaults, whatever store it names.
KeyValueStore &effectiveStore(KeyValueStore &named);
// The cloud store, when `store` is it (its external changes are observed).
KeyValueStore *asCloudStore(KeyValueStore &store);
void logEncodingFailure(const QString &key);

// Reads the plain (non-optional) value kind `U`, or nothing when absent or unreadable.
template <typename U>
[[nodiscard]] std::optional<U> read(const KeyValueStore &store, const QString &key)
{
    if constexpr (std::is_same_v<U, bool>) {
        return store.boolean(key);
    } else if constexpr (std::is_integral_v<U>) {
        const std::optional<qint64> number = store.integer(key);
        if (!number || !std::in_range<U>(*number))
            return std::nullopt;
        return U(*number);
    } else if constexpr (std::is_same_v<U, float>) {
        return store.floatValue(key);
    } else if constexpr (std::is_same_v<U, double>) {
        return store.doubleValue(key);
    } else if constexpr (std::is_same_v<U, QString>) {
        return store.string(key);
    } else {
        const QVariant stored = store.object(key);
        if (stored.metaType() == QMetaType::fromType<U>())
            return *static_cast<const U *>(stored.constData());
        if (stored.typeId() == QMetaType::QByteArray)
            return JsonCoder<U>::decode(stored.toByteArray());
        return std::nullopt;
    }
}

template <typename U>
void write(KeyValueStore &store, const QString &key, const U &value)
{
    if constexpr (std::is_same_v<U, bool> || std::is_integral_v<U> || std::is_floating_point_v<U>
                  || std::is_same_v<U, QString> || std::is_same_v<U, QDateTime>) {
        store.setValue(key, QVariant::fromValue(value));
    } else if (const std::optional<QByteArray> data = JsonCoder<U>::encode(value)) {
        store.setValue(key, *data);
    } else {
        logEncodingFailure(key);
        store.removeObject(key);
    }
}

} // namespace UserDefaultDetail

// One stored setting: a key of a key-value store with a default value.
//
// Booleans, integers, floating-point numbers, texts and dates are stored as such; any
// other type as the data of its JSON form (see JsonCoder). Reading answers the default
// when the key is absent or its value cannot be read as T. For an optional T, writing
// nothing removes the key. `publisher()` gives the current value on subscription and
// then every value written here, or changed by another program in the cloud store.
template <typename T>
class UserDefault
{
public:
    UserDefault(T defaultValue, const QString &key, KeyValueStore &storage)
        : m_store(UserDefaultDetail::effectiveStore(storage)), m_key(key), m_default(std::move(defaultValue)),
          m_subject(read())
    {
        observeCloudStore();
    }

    // For an optional T: no default.
    UserDefault(const QString &key, KeyValueStore &storage) requires UserDefaultDetail::IsOptional<T>::value
        : UserDefault(T(), key, storage)
    {
    }

    ~UserDefault() { QObject::disconnect(m_cloudConnection); }
    UserDefault(const UserDefault &) = delete;
    UserDefault &operator=(const UserDefault &) = delete;

    T value() const { return read(); }

    void setValue(const T &value)
    {
        if constexpr (UserDefaultDetail::IsOptional<T>::value) {
            if (value)
                UserDefaultDetail::write(m_store, m_key, *value);
            else
                m_store.removeObject(m_key);
        } else {
            UserDefaultDetail::write(m_store, m_key, value);
        }
        m_subject.send(read());
    }

    Publisher<T> publisher() const { return m_subject.publisher(); }

    const QString &key() const { return m_key; }
    KeyValueStore &store() const { return m_store; }

private:
    T read() const
    {
        if constexpr (UserDefaultDetail::IsOptional<T>::value) {
            using U = typename T::value_type;
            if (!m_store.object(m_key).isValid())
                return m_default;
            if (std::optional<U> stored = UserDefaultDetail::read<U>(m_store, m_key))
                return T(std::move(*stored));
            return m_default;
        } else {
            return UserDefaultDetail::read<T>(m_store, m_key).value_or(m_default);
        }
    }

    void observeCloudStore()
    {
        KeyValueStore *cloud = UserDefaultDetail::asCloudStore(m_store);
        if (!cloud)
            return;
        m_cloudConnection = QObject::connect(
            cloud, &KeyValueStore::changedExternally, cloud,
            [this](const QStringList &keys) {
                if (keys.contains(m_key))
                    m_subject.send(read());
            },
            Qt::DirectConnection);
        cloud->synchronize();
    }

    KeyValueStore &m_store;
    const QString m_key;
    const T m_default;
    CurrentValueSubject<T> m_subject;
    QMetaObject::Connection m_cloudConnection;
};
