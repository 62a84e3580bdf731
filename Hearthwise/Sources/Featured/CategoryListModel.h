#pragma once

#include "Featured/KeyedListModel.h"
#include "Model/RecipeCategory.h"

#include <QtQml/qqmlregistration.h>

struct CategoryKey {
    QUuid operator()(const RecipeCategory &category) const { return category.id; }
};

// Categories as rows for QML, keyed by id, with what a category row and its icon
// show. The id is the upper-case UUID text.
class CategoryListModel : public KeyedListModel<RecipeCategory, CategoryKey>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen's model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        CategoryIdRole = Qt::UserRole + 1,
        NameRole,
        NumberOfRecipesRole,
        IsStaticRole,
        IsSmartRole,
        ColorHexRole,
        ImageKindRole,
        ImageTextRole,
        ImageNumberRole,
        IsHiddenRole,
    };

    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows().size()); }
    // The row of this id, or -1.
    Q_INVOKABLE int indexOfId(const QString &categoryId) const;

signals:
    void countChanged();

protected:
    void rowCountChanged() override { emit countChanged(); }
};
