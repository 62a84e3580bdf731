/*
 * Builds the typed getters on the virtual object(), checking the stored type before converting. An
 * absent key gives an invalid QVariant, which matches none of the checks, so it answers nothing
 * just as a wrong type does. Texts are not parsed: "1" is no number here.
 */
#include "KeyValueStore.h"

#include <cmath>
#include <limits>

namespace {

// A Bool counts as a number, so true reads as 1 through integer() and as 1.0 through
// doubleValue().
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<QByteArray> KeyValueStore::data(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<bool> KeyValueStore::boolean(const QString &key) const
{
    const QVariant value = object(key);
    if (!isNumber(value))
        return std::nullopt;
    return value.toDouble() != 0.0;
}

std::optional<qint64> KeyValueStore::integer(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() == QMetaType::Double) {
        // Only a whole number in range reads as an integer; 2.5 is not one.
        const double number = value.toDouble();
        // double(max) rounds up to 2^63, one past the largest qint64, so the bound itself has to
        // be refused; casting it would be undefined.
        if (!std::isfinite(number) || std::trunc(number) != number
            || std::abs(number) >= double(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(number);
    }
    if (!isNumber(value))
        return std::nullopt;
    return value.toLongLong();
}

std::optional<float> KeyValueStore::floatValue(const QString &key) const
{
    if (const std::optional<double> number = doubleValue(key))
        return float(*number);
    return std::nullopt;
}

std::optional<double> KeyValueStore::doubleValue(const QString &key) const
{
    const QVariant value = object(key);
    if (!isNumber(value))
        return std::nullopt;
    return value.toDouble();
}

std::optional<QString> KeyValueStore::string(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}
