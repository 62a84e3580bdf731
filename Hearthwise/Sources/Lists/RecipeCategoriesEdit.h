#pragma once

#include "Model/RecipeCategory.h"

#include <QList>
#include <QObject>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class CoreDataService;

// The categories sheet of one recipe, as a screen that lists recipes shows it: the
// categories offered (every stored one, and first those made in the sheet and not
// stored yet, which stay offered while the store republishes), the recipe's choice,
// and on Done the two writes: the offered list, so that a category made in the sheet
// exists, deleting only what the store last gave this screen and the sheet took out;
// then the recipe's filings alone, so a recipe deleted meanwhile stays deleted.
class RecipeCategoriesEdit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's model owns its categories sheet")
    // Opaque category lists (CategoryValues).
    Q_PROPERTY(QVariant allCategoryList READ allCategoryListValue WRITE setAllCategoryListValue NOTIFY
            allCategoryListChanged)
    Q_PROPERTY(QString editCategoriesRecipeId READ editCategoriesRecipeId NOTIFY editCategoriesChanged)
    // The edited recipe's categories as the store had them when the sheet opened, then
    // as the checklist ticks them.
    Q_PROPERTY(QVariant editCategoriesChosen READ editCategoriesChosen WRITE setEditCategoriesChosen NOTIFY
            editCategoriesChanged)

public:
    explicit RecipeCategoriesEdit(QObject *parent = nullptr);

    // What the store published last.
    void received(const QList<RecipeCategory> &categories);
    const QList<RecipeCategory> &storeCategoryList() const { return m_storeCategoryList; }
    const QList<RecipeCategory> &allCategoryList() const { return m_allCategoryList; }
    void setAllCategoryList(const QList<RecipeCategory> &categories);
    // The sheet opens for this recipe with its stored categories ticked.
    void open(const QUuid &recipeId, const QList<RecipeCategory> &chosen);
    std::optional<QUuid> recipeId() const { return m_recipeId; }
    const QList<RecipeCategory> &editedCategories() const { return m_chosen; }
    // Closes the sheet; answers the recipe it was open for.
    std::optional<QUuid> close();
    // The two writes of Done (see the class comment).
    void store(CoreDataService &storage, const QUuid &recipeId, const QList<RecipeCategory> &categories);

    QVariant allCategoryListValue() const;
    void setAllCategoryListValue(const QVariant &categories);
    QString editCategoriesRecipeId() const;
    QVariant editCategoriesChosen() const;
    void setEditCategoriesChosen(const QVariant &categories);

    // The sheet's add row: the new category is offered first, not chosen.
    Q_INVOKABLE void addCategory(const QVariant &category);
    // Cancel: nothing is written, and what the sheet made is no longer offered.
    Q_INVOKABLE void cancelCategories();
    // Done with what the checklist holds.
    Q_INVOKABLE void finishEditedCategories();

signals:
    void allCategoryListChanged();
    void editCategoriesChanged();
    // Done for this recipe with these categories; the screen writes them (store()).
    void finished(const QUuid &recipeId, const QList<RecipeCategory> &categories);

private:
    QList<RecipeCategory> m_storeCategoryList; // as the store last published it
    QList<RecipeCategory> m_addedCategories;   // made in the sheet, not stored yet
    QList<RecipeCategory> m_allCategoryList;
    std::optional<QUuid> m_recipeId;
    QList<RecipeCategory> m_chosen;
};
