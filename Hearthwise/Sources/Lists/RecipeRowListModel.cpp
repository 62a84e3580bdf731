#include "RecipeRowListModel.h"

#include "Coding/UuidText.h"
#include "Lists/RecipeThumbnailProvider.h"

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
    return RecipeThumbnailProvider::source(row.id(), row.recipe.modified);
}

void RecipeRowListModel::apply(const QList<RecipeRowViewModel> &rows)
{
    const int before = count();
    if (m_rows.isEmpty()) {
        // A first list is one insertion, and shares the caller's rows instead of copying them.
        if (rows.isEmpty())
            return;
        beginInsertRows({}, 0, int(rows.size()) - 1);
        m_rows = rows;
        reindex();
        endInsertRows();
        emit countChanged();
        return;
    }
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

    // Rows that changed place: moved when they are few, so their delegates slide to
    // their new places (a new sort animates); a whole list re-sorted is cheaper taken
    // out and put back in runs.
    qsizetype movers = 0;
    for (int i = 0; i < keptRows.size(); ++i)
        movers += onRun[i] ? 0 : 1;
    if (movers > 0 && movers <= movedRowsLimit) {
        QList<bool> listed(m_rows.size(), false);
        QSet<QUuid> held, moving;
        for (int i = 0; i < keptRows.size(); ++i) {
            listed[keptRows[i]] = true;
            held.insert(m_rows[keptRows[i]].id());
            if (!onRun[i])
                moving.insert(m_rows[keptRows[i]].id());
        }
        removeLeaving(listed);
        moveOutOfOrder(rows, held, moving);
    } else {
        removeLeaving(keeps);
    }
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

void RecipeRowListModel::moveOutOfOrder(
    const QList<RecipeRowViewModel> &rows, const QSet<QUuid> &held, const QSet<QUuid> &movers)
{
    // Each mover goes right after the held row that precedes it in the new list; the
    // rows of the kept run stay. The held rows then stand in the new order, with gaps
    // only where new rows arrive.
    const auto positionOf = [this](const QUuid &id) {
        for (int j = 0; j < m_rows.size(); ++j) {
            if (m_rows[j].id() == id)
                return j;
        }
        return -1;
    };
    std::optional<QUuid> previous; // the last held row of the new list so far
    for (const RecipeRowViewModel &row : rows) {
        if (movers.contains(row.id())) {
            const int from = positionOf(row.id());
            const int after = previous ? positionOf(*previous) : -1;
            // Qt counts the destination before the row leaves its place.
            if (from != after + 1) {
                beginMoveRows({}, from, from, {}, after + 1);
                m_rows.move(from, from < after ? after : after + 1);
                endMoveRows();
            }
        }
        if (held.contains(row.id()))
            previous = row.id();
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
