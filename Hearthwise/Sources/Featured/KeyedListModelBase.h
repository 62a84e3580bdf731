#pragma once

#include <QAbstractListModel>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

// What QML reads of every keyed list model of the home screen: the row count as a
// property and the row of an id. The rows themselves live in KeyedListModel, which,
// being a template, cannot declare properties.
class KeyedListModelBase : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }
    // The row of this id (upper-case UUID text), or -1.
    Q_INVOKABLE int indexOfId(const QString &id) const;

signals:
    void countChanged();

protected:
    virtual QUuid idAt(int row) const = 0;
};
