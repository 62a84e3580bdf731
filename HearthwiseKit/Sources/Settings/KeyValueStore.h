#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// A store of typed values by key: the standard defaults of a program, the app
// group's shared suite and the cloud key-value store all look like this.
//
// Values are Booleans, integers, floating-point numbers, texts, dates (QDateTime),
// data (QByteArray), and lists and maps of these. The typed getters answer nothing
// when the key is absent or its value cannot be read as that kind; numbers of one
// kind read as another where nothing is lost.
class KeyValueStore : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The stored value, or an invalid QVariant when the key is absent.
    virtual QVariant object(const QString &key) const = 0;
    // Stores any supported value; an invalid QVariant removes the key. Answers false
    // (and stores nothing) for a value of a kind the store cannot hold.
    [[nodiscard]] virtual bool setValue(const QString &key, const QVariant &value) = 0;
    virtual void removeObject(const QString &key) = 0;
    // Picks up what other programs wrote; answers whether the store could be read.
    [[nodiscard]] virtual bool synchronize() { return true; }

    [[nodiscard]] std::optional<QByteArray> data(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    [[nodiscard]] std::optional<qint64> integer(const QString &key) const;
    std::optional<float> floatValue(const QString &key) const;
    [[nodiscard]] std::optional<double> doubleValue(const QString &key) const;
    std::optional<QString> string(const QString &key) const;

    void setBool(const QString &key, bool value) { setValue(key, value); }
    void setInteger(const QString &key, qint64 value) { setValue(key, value); }
    void setFloat(const QString &key, float value) { setValue(key, double(value)); }
    void setDouble(const QString &key, double value) { setValue(key, value); }

signals:
    // Keys whose values another program changed, as this store learnt of them.
    // Emitted on the store's thread.
    void changedExternally(const QStringList &keys);
};
