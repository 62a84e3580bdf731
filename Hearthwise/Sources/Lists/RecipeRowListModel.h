#pragma once

#include "Lists/RecipeRowViewModel.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The rows of a recipe list for QML, keyed by recipe id. A new list is applied row by
// row: rows that left are removed, new ones inserted at their place, rows whose
// recipe changed get dataChanged, and rows that changed place (the fewest such,
// around the longest run that kept its order) are moved, or, past `movedRowsLimit`
// of them, taken out and put back where they belong. Delegates, scroll position and
// the current item of untouched rows survive.
class RecipeRowListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view models that publish rows")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        RecipeIdRole = Qt::UserRole + 1, // upper-case UUID text
        NameRole,
        CookingTimeRole,  // the display text; empty when there is none
        IsFavoriteRole,
        ModifiedRole,     // milliseconds since 1970, as text: part of the thumbnail's URL
        ThumbnailRole,    // "image://thumb/<id>/<modified>"
    };
    Q_ENUM(Role)

    explicit RecipeRowListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<RecipeRowViewModel> &rows() const { return m_rows; }
    // The row of the recipe with this id, or nothing.
    [[nodiscard]] std::optional<RecipeRowViewModel> row(const QUuid &id) const;
    // Its position, or -1.
    int indexOf(const QUuid &id) const;
    Q_INVOKABLE int indexOf(const QString &recipeId) const;

    // Makes the model hold exactly `rows`, in that order (ids must be unique).
    void apply(const QList<RecipeRowViewModel> &rows);
    // Single-row changes, for callers that know where a row goes.
    void insertAt(int position, const RecipeRowViewModel &row);
    void removeAt(int position);
    // Announced only when the row's content differs.
    void replaceAt(int position, const RecipeRowViewModel &row);

    static QString thumbnailSource(const RecipeRowViewModel &row);

    // Up to this many rows out of order are moved one by one; more are removed and
    // inserted in runs (each move shifts the rows between its ends).
    static constexpr int movedRowsLimit = 250;

signals:
    void countChanged();

private:
    void removeLeaving(const QList<bool> &keeps);
    void moveOutOfOrder(const QList<RecipeRowViewModel> &rows, const QSet<QUuid> &held, const QSet<QUuid> &movers);
    void insertArriving(const QList<RecipeRowViewModel> &rows);
    void reindex();

    QList<RecipeRowViewModel> m_rows;
    // Rebuilt on the next look-up after rows were inserted or removed one by one, so a
    // burst of single changes costs one rebuild.
    mutable QHash<QUuid, int> m_positions;
    mutable bool m_positionsStale = false;
};
