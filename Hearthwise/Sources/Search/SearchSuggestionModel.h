/*
 * Declares a list model whose single state is the category list: apply() replaces its content, and
 * the count, the rows and the lookup by id are all read from it.
 */
#pragma once

#include "Model/RecipeCategory.h"

#include "Search/RowDiff.h"

#include <QAbstractListModel>
#include <QList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The categories offered as tokens, in the store's order, changed row by row.
class SearchSuggestionModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search model publishes its suggestions")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Starts above Qt::UserRole, clear of the roles Qt itself defines.
    enum Role { CategoryIdRole = Qt::UserRole + 1, NameRole };

    explicit SearchSuggestionModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_categories.size()); }
    const QList<RecipeCategory> &categories() const { return m_categories; }
    // Returns a copy, which stays valid after a later apply(), or nothing for an id not in the
    // list.
    std::optional<RecipeCategory> category(const QUuid &id) const;

    void apply(const QList<RecipeCategory> &categories);

signals:
    void countChanged();

private:
    // Lets the diff reach the protected row notifications of the Qt base class; the signature has
    // to match the template in RowDiff.
    template <typename Model, typename T, typename KeyOf>
    friend void RowDiff::apply(Model &, QList<T> &, const QList<T> &, KeyOf);

    QList<RecipeCategory> m_categories;
};
