/*
 * Reorders rows in two stages: it works out the final order, then reaches it by single-row moves
 * reported through the callback. With 5 rows, sources {3, 1} and destination 4, the wanted order
 * is 0, 2, 1, 3, 4, which takes one call, moveOne(2, 1). Sources that are repeated or out of range
 * are dropped.
 */
#include "RowMoves.h"

#include <algorithm>
#include <numeric>

bool RowMoves::apply(int rowCount, const QList<int> &sources, int destination,
                     const std::function<void(int from, int to)> &moveOne)
{
    if (destination < 0 || destination > rowCount)
        return false;
    QList<int> moving;
    for (int source : sources) {
        if (source >= 0 && source < rowCount && !moving.contains(source))
            moving.append(source);
    }
    if (moving.isEmpty())
        return false;
    std::sort(moving.begin(), moving.end());

    // The order wanted, as positions of the list before the move.
    QList<int> target;
    for (int row = 0; row < rowCount; ++row) {
        if (!moving.contains(row))
            target.append(row);
    }
    // Each moving row above the destination leaves a gap there, so the insert position shrinks by
    // that count: 4 - 2 = 2 in the example.
    const auto before = std::count_if(moving.cbegin(), moving.cend(), [destination](int row) { return row < destination; });
    const int insertAt = destination - int(before);
    for (int i = 0; i < moving.size(); ++i)
        target.insert(insertAt + i, moving.at(i));

    QList<int> current(rowCount);
    std::iota(current.begin(), current.end(), 0);
    // Positions before this one are already settled, so the wanted row is found here or later.
    // `current` repeats each reported move to stay in step with the caller's list. Rows already in
    // place give true without a call.
    for (int position = 0; position < rowCount; ++position) {
        const int from = int(current.indexOf(target.at(position)));
        if (from == position)
            continue;
        moveOne(from, position);
        current.move(from, position);
    }
    return true;
}
