#pragma once

#include "Featured/KeyedListModelBase.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>

// A list model of value rows keyed by an id that follows a new list row by row:
// rows that left are removed, rows that came are inserted at their place, rows that
// moved are moved and rows whose value changed report dataChanged. A delegate thus
// keeps its state (focus, a running swipe, a scroll position) while the store
// republishes. `KeyOf` gives a row's id (by default its `id` field).
template <typename Row>
struct IdOf {
    QUuid operator()(const Row &row) const { return row.id; }
};

template <typename Row, typename KeyOf = IdOf<Row>>
class KeyedListModel : public KeyedListModelBase
{
public:
    using KeyedListModelBase::KeyedListModelBase;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    const QList<Row> &rows() const { return m_rows; }

    void setRows(const QList<Row> &target)
    {
        const int before = int(m_rows.size());
        QSet<QUuid> targetKeys;
        for (const Row &row : target)
            targetKeys.insert(KeyOf()(row));
        for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
            if (!targetKeys.contains(KeyOf()(m_rows.at(i))))
                dropRow(i);
        }
        for (int i = 0; i < int(target.size()); ++i) {
            const QUuid key = KeyOf()(target.at(i));
            if (i >= m_rows.size() || KeyOf()(m_rows.at(i)) != key) {
                const int from = indexOf(key, i + 1);
                if (from < 0) {
                    beginInsertRows({}, i, i);
                    m_rows.insert(i, target.at(i));
                    endInsertRows();
                    continue;
                }
                beginMoveRows({}, from, from, {}, i);
                m_rows.move(from, i);
                endMoveRows();
            }
            if (!(m_rows.at(i) == target.at(i))) {
                m_rows[i] = target.at(i);
                emit dataChanged(index(i), index(i));
            }
        }
        // Left over when the new list repeats an id the old one held once more.
        for (int i = int(m_rows.size()) - 1; i >= int(target.size()); --i)
            dropRow(i);
        if (before != m_rows.size())
            emit countChanged();
    }

protected:
    QUuid idAt(int row) const override { return KeyOf()(m_rows.at(row)); }

private:
    int indexOf(const QUuid &key, int from) const
    {
        for (int j = from; j < m_rows.size(); ++j) {
            if (KeyOf()(m_rows.at(j)) == key)
                return j;
        }
        return -1;
    }
    void dropRow(int i)
    {
        beginRemoveRows({}, i, i);
        m_rows.removeAt(i);
        endRemoveRows();
    }

    QList<Row> m_rows;
};
