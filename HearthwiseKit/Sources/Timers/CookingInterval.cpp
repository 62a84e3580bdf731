/*
 * Converts an interval to and from the JSON kept with a stored timer, and hashes it for lookup.
 */
#include "CookingInterval.h"

#include <QJsonArray>

QJsonObject CookingInterval::toJson() const
{
    return {
        {QStringLiteral("range"), QJsonArray{range.location, range.length}},
        {QStringLiteral("name"), name},
        {QStringLiteral("timeInterval"), timeInterval},
    };
}

std::optional<CookingInterval> CookingInterval::fromJson(const QJsonObject &object)
{
    const QJsonArray range = object.value(QStringLiteral("range")).toArray();
    const QJsonValue name = object.value(QStringLiteral("name"));
    const QJsonValue length = object.value(QStringLiteral("timeInterval"));
    if (range.size() != 2 || !range.at(0).isDouble() || !range.at(1).isDouble() || !name.isString()
        || !length.isDouble())
        return std::nullopt;
    CookingInterval interval;
    interval.range = {range.at(0).toInt(), range.at(1).toInt()};
    interval.name = name.toString();
    interval.timeInterval = length.toDouble();
    // Zero passes, a negative number does not: [12, 5] with 300 seconds is read, [-1, 5] is
    // refused.
    if (interval.range.location < 0 || interval.range.length < 0 || interval.timeInterval < 0)
        return std::nullopt;
    return interval;
}

size_t qHash(const CookingInterval &interval, size_t seed) noexcept
{
    return qHashMulti(seed, interval.range.location, interval.range.length, interval.name,
                      interval.timeInterval);
}
