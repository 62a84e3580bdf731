#pragma once

#include <QList>

#include <functional>

// The list move of the editor's rows (ingredients and steps alike): the rows at
// `sources` move, in their order, to just before the position `destination`, which
// counts positions in the list before the move (0 to the number of rows). The move is
// carried out as single-row moves, each from a later position to an earlier one, so a
// list model can report every one of them as it happens.
namespace RowMoves {

// Calls `moveOne(from, to)` for each single-row move, `to` < `from`, meaning "take the
// row at `from` and put it at `to`" (QList::move and beginMoveRows(from, from, to)
// agree on it). False, with no call, when the destination lies beyond the list or no
// source index is a row.
[[nodiscard]] bool apply(int rowCount, const QList<int> &sources, int destination,
                         const std::function<void(int from, int to)> &moveOne);

} // namespace RowMoves
