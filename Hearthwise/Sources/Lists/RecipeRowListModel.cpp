#include "RecipeRowListModel.h"

#include "Coding/UuidText.h"

#include <algorithm>

namespace {

// Which entries of `sequence` lie on one longest strictly increasing run (patience sort).
QList<bool> longestIncreasing(const QList<int> &sequence)
{
    QList<int> tails;       // positions in `sequence` of the smallest tail of each length
    QList<int> previous(sequence.size(), -1);
    for (int i = 0; i < sequence.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
            [&](int position, int value) { return sequence[position] < value; });
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.append(i);
        else
            *at = i;
    }
    QList<bool> onRun(sequence.size(), false);
    for (int i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous[i])
        onRun[i] = true;
    return onRun;
}

} // namespace

RecipeRowListModel::RecipeRowListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int RecipeRowListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecipeRowListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RecipeRowViewModel &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case RecipeIdRole:
        return UuidText::toText(row.id());
    case CookingTimeRole:
        return row.cookingTime.value_or(QString());
    case IsFavoriteRole:
        return row.isFavorite;
    case ModifiedRole:
        return QString::number(row.recipe.modified.toMSecsSinceEpoch());
    case ThumbnailRole:
        return thumbnailSource(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> RecipeRowListModel::roleNames() const
{
    return {
        {RecipeIdRole, "recipeId"},
        {NameRole, "name"},
        {CookingTimeRole, "cookingTime"},
        {IsFavoriteRole, "isFavorite"},
        {ModifiedRole, "modified"},
        {ThumbnailRole, "thumbnail"},
    };
}

std::optional<RecipeRowViewModel> RecipeRowListModel::row(const QUuid &id) const
{
    const int position = indexOf(id);
    if (position < 0)
        return std::nullopt;
    return m_rows.at(position);
}

int RecipeRowListModel::indexOf(const QUuid &id) const
{
    if (m_positionsStale) {
        m_positions.clear();
        m_positions.reserve(m_rows.size());
        for (int i = 0; i < m_rows.size(); ++i)
            m_positions.insert(m_rows[i].id(), i);
        m_positionsStale = false;
    }
    return m_positions.value(id, -1);
}

void RecipeRowListModel::insertAt(int position, const RecipeRowViewModel &row)
{
    Q_ASSERT(position >= 0 && position <= m_rows.size());
    beginInsertRows({}, position, position);
    m_rows.insert(position, row);
    m_positionsStale = true;
    endInsertRows();
    emit countChanged();
}

void RecipeRowListModel::removeAt(int position)
{
    Q_ASSERT(position >= 0 && position < m_rows.size());
    beginRemoveRows({}, position, position);
    m_rows.remove(position);
    m_positionsStale = true;
    endRemoveRows();
    emit countChanged();
}

void RecipeRowListModel::replaceAt(int position, const RecipeRowViewModel &row)
{
    Q_ASSERT(position >= 0 && position < m_rows.size() && m_rows[position].id() == row.id());
    if (m_rows[position].sameContent(row))
        return;
    m_rows[position] = row;
    emit dataChanged(index(position), index(position));
}

int RecipeRowListModel::indexOf(const QString &recipeId) const
{
    const std::optional<QUuid> id = UuidText::fromText(recipeId);
    return id ? indexOf(*id) : -1;
}

QString RecipeRowListModel::thumbnailSource(const RecipeRowViewModel &row)
{
    return QStringLiteral("image://thumb/") + UuidText::toText(row.id()) + u'/'
        + QString::number(row.recipe.modified.toMSecsSinceEpoch());
}

void RecipeRowListModel::apply(const QList<RecipeRowViewModel> &rows)
{
    const int before = count();
    // The rows that stay where they are: of the ones still listed, the longest run
    // whose order the new list keeps.
    QHash<QUuid, int> newPositions;
    newPositions.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        newPositions.insert(rows[i].id(), i);
    QList<int> kept;       // new positions of the current rows still listed, in current order
    QList<int> keptRows;   // their current positions
    for (int i = 0; i < m_rows.size(); ++i) {
        const auto found = newPositions.constFind(m_rows[i].id());
        if (found == newPositions.constEnd())
            continue;
        kept.append(*found);
        keptRows.append(i);
    }
    const QList<bool> onRun = longestIncreasing(kept);
    QList<bool> keeps(m_rows.size(), false);
    for (int i = 0; i < keptRows.size(); ++i)
        keeps[keptRows[i]] = onRun[i];

    removeLeaving(keeps);
    insertArriving(rows);
    if (count() != before)
        emit countChanged();
}

void RecipeRowListModel::removeLeaving(const QList<bool> &keeps)
{
    // From the end, in runs, so the positions still to visit do not shift.
    int end = int(m_rows.size()) - 1;
    while (end >= 0) {
        if (keeps[end]) {
            --end;
            continue;
        }
        int first = end;
        while (first > 0 && !keeps[first - 1])
            --first;
        beginRemoveRows({}, first, end);
        m_rows.remove(first, end - first + 1);
        endRemoveRows();
        end = first - 1;
    }
    reindex();
}

void RecipeRowListModel::insertArriving(const QList<RecipeRowViewModel> &rows)
{
    // What is left is in the new order; walk the new list and fill the gaps in runs.
    int changedFirst = -1;
    int changedLast = -1;
    const auto flushChanged = [&] {
        if (changedFirst >= 0)
            emit dataChanged(index(changedFirst), index(changedLast));
        changedFirst = changedLast = -1;
    };
    int i = 0;
    while (i < rows.size()) {
        if (i < m_rows.size() && m_rows[i].id() == rows[i].id()) {
            if (!m_rows[i].sameContent(rows[i])) {
                m_rows[i] = rows[i];
                // Neighbouring changes go out as one range.
                if (changedFirst >= 0 && changedLast != i - 1)
                    flushChanged();
                if (changedFirst < 0)
                    changedFirst = i;
                changedLast = i;
            }
            ++i;
            continue;
        }
        flushChanged();
        // A run of rows that are not held yet, up to the next held one.
        const QUuid next = i < m_rows.size() ? m_rows[i].id() : QUuid();
        int last = i;
        while (last + 1 < rows.size() && rows[last + 1].id() != next)
            ++last;
        beginInsertRows({}, i, last);
        m_rows.insert(i, last - i + 1, RecipeRowViewModel());
        std::copy(rows.begin() + i, rows.begin() + last + 1, m_rows.begin() + i);
        endInsertRows();
        i = last + 1;
    }
    flushChanged();
    reindex();
}

void RecipeRowListModel::reindex()
{
    m_positionsStale = true;
}
