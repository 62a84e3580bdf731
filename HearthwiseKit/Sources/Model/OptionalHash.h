#pragma once

#include <QHashFunctions>

#include <optional>

// Feeds an optional member into a hash: a presence mark, then the value, so that
// an absent member and a present default value hash differently.
template <typename T, typename HashValue>
size_t hashOptional(size_t seed, const std::optional<T> &value, HashValue hashValue)
{
    seed = qHashMulti(seed, value.has_value());
    return value ? hashValue(seed, *value) : seed;
}

template <typename T>
size_t hashOptional(size_t seed, const std::optional<T> &value)
{
    return hashOptional(seed, value, [](size_t s, const T &v) { return qHashMulti(s, v); });
}
