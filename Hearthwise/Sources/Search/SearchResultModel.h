#pragma once

#include "Model/Recipe.h"

#include "Search/RowDiff.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The search results for QML, one row per recipe in the given order, changed row by
// row (a row is replaced when any field of its recipe changed). Besides the row's
// values it gives the name and the matching ingredient lines ("- " and the line) as
// styled text with the first match of the search text highlighted; a new search text
// restyles every row.
class SearchResultModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search model publishes its results")

    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The colour of the highlighted run: the screen's primary text colour.
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)

public:
    enum Role {
        RecipeIdRole = Qt::UserRole + 1, // upper-case UUID text
        NameRole,
        CookingTimeRole,   // the display text; empty when there is none
        IsFavoriteRole,
        ThumbnailRole,     // "image://thumb/<id>/<modified>"
        StyledNameRole,    // rich text
        IngredientLinesRole, // list of rich texts
    };
    Q_ENUM(Role)

    explicit SearchResultModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_recipes.size()); }
    const QList<Recipe> &recipes() const { return m_recipes; }
    std::optional<Recipe> recipe(const QUuid &id) const;
    Q_INVOKABLE int indexOf(const QString &recipeId) const;

    void apply(const QList<Recipe> &recipes);
    void setSearchText(const QString &text);

    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &color);

    // The text with the first match of `searchText` bold and in `color`.
    static QString highlighted(const QString &text, const QString &searchText, const QColor &color);
    // The lines listed under a result: "- " and each ingredient line that contains the
    // search text, section by section, highlighted.
    static QStringList ingredientLines(const Recipe &recipe, const QString &searchText, const QColor &color);

signals:
    void countChanged();
    void highlightColorChanged();

private:
    template <typename Model, typename T, typename KeyOf>
    friend void RowDiff::apply(Model &, QList<T> &, const QList<T> &, KeyOf);
    void restyle();

    QList<Recipe> m_recipes;
    QString m_searchText;
    QColor m_highlightColor = Qt::black;
};
