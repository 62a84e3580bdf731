#pragma once

#include "Discover/DiscoverFeedItem.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The Discover cards on show, keyed by the entry's id. A new list is applied row by
// row (rows that left are removed, new ones inserted in place), so cards already on
// screen keep their delegates and pictures while pages are added.
class FeedItemListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the Discover screen")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, SourceRole, TitleRole, ImageRole, UrlRole, PubDateRole };

    using QAbstractListModel::QAbstractListModel;

    void apply(const QList<DiscoverFeedItem> &items);
    const QList<DiscoverFeedItem> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<DiscoverFeedItem> m_items;
};
