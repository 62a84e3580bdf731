#pragma once

#include <QList>

#include <algorithm>
#include <functional>

// The elements ordered by the value at `key` (a member pointer or any callable):
// with less-than when ascending, greater-than otherwise. Texts compare by their
// plain, case-sensitive order; equal keys keep their order.
template <typename T, typename Key>
QList<T> sorted(QList<T> elements, Key key, bool ascending)
{
    std::stable_sort(elements.begin(), elements.end(), [&](const T &left, const T &right) {
        const auto &a = std::invoke(key, left);
        const auto &b = std::invoke(key, right);
        return ascending ? a < b : b < a;
    });
    return elements;
}
