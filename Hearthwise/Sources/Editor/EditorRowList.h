#pragma once

#include "RowMoves.h"

#include "Coding/UuidText.h"

#include <QAbstractListModel>
#include <QList>
#include <QUuid>

#include <algorithm>
#include <functional>

// What the editor's two row lists share: rows kept in display order, each known by the
// id of its record, removed and moved row by row. `idOf` names a row's record.
template <typename Row>
class EditorRowList : public QAbstractListModel
{
public:
    using IdOf = QUuid (*)(const Row &);

    EditorRowList(IdOf idOf, QObject *parent) : QAbstractListModel(parent), m_idOf(idOf) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    const QList<Row> &rows() const { return m_rows; }

    // Removes the rows at these positions; positions that are not rows are ignored.
    void remove(const QList<int> &indexes)
    {
        QList<int> sorted = indexes;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        for (int index : std::as_const(sorted)) {
            if (index < 0 || index >= m_rows.size())
                continue;
            this->beginRemoveRows({}, index, index);
            m_rows.removeAt(index);
            this->endRemoveRows();
        }
        rowsRemoved();
    }

    // The list move of RowMoves; false when it was ignored.
    [[nodiscard]] bool moveRows(const QList<int> &sources, int destination)
    {
        return RowMoves::apply(int(m_rows.size()), sources, destination, [this](int from, int to) {
            this->beginMoveRows({}, from, from, {}, to);
            m_rows.move(from, to);
            this->endMoveRows();
        });
    }

    // The position of the row whose record has this id (upper-case UUID text), or -1.
    int rowWithId(const QString &rowId) const
    {
        const std::optional<QUuid> id = UuidText::fromText(rowId);
        if (!id)
            return -1;
        for (int row = 0; row < m_rows.size(); ++row) {
            if (m_idOf(m_rows.at(row)) == *id)
                return row;
        }
        return -1;
    }

protected:
    void append(const Row &row)
    {
        const int position = int(m_rows.size());
        this->beginInsertRows({}, position, position);
        m_rows.append(row);
        this->endInsertRows();
    }
    void replaceAll(QList<Row> rows)
    {
        this->beginResetModel();
        m_rows = std::move(rows);
        this->endResetModel();
    }
    bool isRow(int row) const { return row >= 0 && row < m_rows.size(); }
    void changed(int row, const QList<int> &roles)
    {
        const QModelIndex at = this->index(row);
        emit this->dataChanged(at, at, roles);
    }
    virtual void rowsRemoved() {}

    QList<Row> m_rows;

private:
    IdOf m_idOf;
};
