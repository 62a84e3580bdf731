#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QSet>

// Brings a list model's rows to a new list row by row, matched by key: rows that left
// are removed, rows that moved are moved, new ones are inserted at their place, and
// rows whose value changed get dataChanged. A row that stays keeps its delegate.
// Neighbouring removals and insertions go as one range each, so a search that
// narrows ten thousand results to a few hundred does not pay per row.
// The model hands in its own list and a friend's access to the model's notifications.
namespace RowDiff {

template <typename Model, typename T, typename KeyOf>
void apply(Model &model, QList<T> &rows, const QList<T> &next, KeyOf keyOf)
{
    using Key = decltype(keyOf(next.front()));
    QSet<Key> nextKeys;
    for (const T &item : next)
        nextKeys.insert(keyOf(item));
    for (qsizetype last = rows.size() - 1; last >= 0; --last) {
        if (nextKeys.contains(keyOf(rows.at(last))))
            continue;
        qsizetype first = last;
        while (first > 0 && !nextKeys.contains(keyOf(rows.at(first - 1))))
            --first;
        model.beginRemoveRows({}, int(first), int(last));
        rows.remove(first, last - first + 1);
        model.endRemoveRows();
        last = first;
    }

    QSet<Key> rowKeys;
    for (const T &item : rows)
        rowKeys.insert(keyOf(item));
    const auto replaceIfChanged = [&](qsizetype i) {
        if (!(rows.at(i) == next.at(i))) {
            rows[i] = next.at(i);
            const QModelIndex index = model.index(int(i), 0);
            emit model.dataChanged(index, index);
        }
    };
    for (qsizetype i = 0; i < next.size(); ++i) {
        const Key key = keyOf(next.at(i));
        if (i < rows.size() && keyOf(rows.at(i)) == key) {
            replaceIfChanged(i);
            continue;
        }
        if (rowKeys.contains(key)) {
            qsizetype from = i + 1;
            while (keyOf(rows.at(from)) != key)
                ++from;
            model.beginMoveRows({}, int(from), int(from), {}, int(i));
            rows.move(from, i);
            model.endMoveRows();
            replaceIfChanged(i);
            continue;
        }
        qsizetype end = i + 1;
        while (end < next.size() && !rowKeys.contains(keyOf(next.at(end))))
            ++end;
        model.beginInsertRows({}, int(i), int(end - 1));
        rows.insert(i, end - i, T());
        for (qsizetype j = i; j < end; ++j) {
            rows[j] = next.at(j);
            rowKeys.insert(keyOf(next.at(j)));
        }
        model.endInsertRows();
        i = end - 1;
    }
}

} // namespace RowDiff
