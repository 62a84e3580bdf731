#pragma once

#include <QAbstractListModel>
#include <QList>

// A list model of plain rows that a reload replaces as a whole, told to its views row
// by row: rows that stayed equal are left alone, changed ones are reported changed,
// and only the tail grows or shrinks, so delegates keep their state across reloads.
template <typename Row>
class RowListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    const QList<Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

protected:
    void replaceRows(const QList<Row> &next)
    {
        const int common = int(std::min(m_rows.size(), next.size()));
        if (next.size() < m_rows.size()) {
            beginRemoveRows({}, common, int(m_rows.size()) - 1);
            m_rows.resize(common);
            endRemoveRows();
        }
        for (int row = 0; row < common; ++row) {
            if (m_rows[row] == next[row])
                continue;
            m_rows[row] = next[row];
            emit dataChanged(index(row), index(row));
        }
        if (next.size() > m_rows.size()) {
            beginInsertRows({}, common, int(next.size()) - 1);
            m_rows.append(next.mid(common));
            endInsertRows();
        }
    }

    const Row *rowAt(const QModelIndex &index) const
    {
        if (!checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid
                                   | QAbstractItemModel::CheckIndexOption::ParentIsInvalid))
            return nullptr;
        return &m_rows.at(index.row());
    }

private:
    QList<Row> m_rows;
};
