/*
 * Keeps the list of cards and brings it to a new order with single-row signals instead of a model
 * reset. apply() first removes rows whose id is gone, then walks the new list to insert, move or
 * refresh; data() serves the rows by role. Rows are matched by id alone, so ids are taken to be
 * unique.
 */
#include "FeedItemListModel.h"

#include <QSet>

void FeedItemListModel::apply(const QList<DiscoverFeedItem> &items)
{
    const int before = count();
    QSet<QString> wanted;
    for (const DiscoverFeedItem &item : items)
        wanted.insert(item.id);
    // Goes from the bottom up, so a removal does not shift the rows still to be visited.
    for (int row = count() - 1; row >= 0; --row) {
        if (!wanted.contains(m_items.at(row).id)) {
            beginRemoveRows({}, row, row);
            m_items.removeAt(row);
            endRemoveRows();
        }
    }
    // Walk the new order: a row in place is refreshed, one elsewhere is moved up, a new
    // one is inserted.
    for (int row = 0; row < items.size(); ++row) {
        const DiscoverFeedItem &item = items.at(row);
        int found = -1;
        // Rows above `row` are already final, so the search starts here and a move can only go up.
        // With A B C held and C A D wanted, B is removed, C moves from 1 to 0, A is in place and D
        // is inserted at 2.
        for (int i = row; i < count(); ++i) {
            if (m_items.at(i).id == item.id) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            beginInsertRows({}, row, row);
            m_items.insert(row, item);
            endInsertRows();
            continue;
        }
        if (found != row) {
            beginMoveRows({}, found, found, {}, row);
            m_items.move(found, row);
            endMoveRows();
        }
        if (!(m_items.at(row) == item)) {
            m_items[row] = item;
            emit dataChanged(index(row), index(row));
        }
    }
    // Emitted once for the whole update; replacing one card by another leaves the count equal and
    // stays silent.
    if (count() != before)
        emit countChanged();
}

int FeedItemListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant FeedItemListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DiscoverFeedItem &item = m_items.at(index.row());
    switch (role) {
    case IdRole:
        return item.id;
    case SourceRole:
        return item.source;
    case TitleRole:
        return item.title;
    case ImageRole:
        // Only web pictures are fetched.
        return item.image && (item.image->scheme() == u"https" || item.image->scheme() == u"http")
                   ? item.image->toString()
                   : QString();
    case UrlRole:
        return item.url.toString();
    case PubDateRole:
        return item.pubDate;
    }
    return {};
}

QHash<int, QByteArray> FeedItemListModel::roleNames() const
{
    return {{IdRole, "itemId"}, {SourceRole, "source"}, {TitleRole, "title"}, {ImageRole, "image"},
        {UrlRole, "url"}, {PubDateRole, "pubDate"}};
}
