#pragma once

#include "Lists/RecipeRowListModel.h"

#include "Model/Recipe.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The search results for QML: the recipe rows of every list (changed row by row, a
// row replaced when any field of its recipe changed), and besides them the name and
// the matching ingredient lines ("- " and the line) as styled text with the first
// match of the search text highlighted. A new search text restyles every row.
class SearchResultModel : public RecipeRowListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search model publishes its results")

    // The colour of the highlighted run: the screen's primary text colour.
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)

public:
    enum Role {
        StyledNameRole = RecipeRowListModel::ThumbnailRole + 1, // rich text
        IngredientLinesRole,                                     // list of rich texts
    };
    Q_ENUM(Role)

    explicit SearchResultModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<Recipe> recipes() const;
    std::optional<Recipe> recipe(const QUuid &id) const;

    // The recipes in the given order (those that make no row are left out).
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
    void highlightColorChanged();

private:
    void restyle();

    QString m_searchText;
    QColor m_highlightColor = Qt::black;
};
