#pragma once

#include "Model/FetchRequest.h"
#include "Model/Recipe.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class CoreDataService;
template <typename T>
class ListProvider;

// The recipes a rule set selects, as rows (recipeId, name, cookingTime), kept
// in step with the store until the next query. A new query is one fetch: the
// request is replaced whole, never limit, order and predicate one by one.
class PredicatePreviewList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by PredicateEditor")

    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { RecipeIdRole = Qt::UserRole + 1, NameRole, CookingTimeRole };

    explicit PredicatePreviewList(QObject *parent = nullptr);
    ~PredicatePreviewList() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setQuery(CoreDataService *store, const FetchRequest &request);
    const QList<Recipe> &recipes() const { return m_recipes; }

signals:
    void countChanged();
    // A list for the latest query arrived.
    void published();

private:
    void apply(const QList<Recipe> &recipes);

    std::unique_ptr<ListProvider<Recipe>> m_provider;
    QList<Recipe> m_recipes;
};
