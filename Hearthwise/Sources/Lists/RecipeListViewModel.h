#pragma once

#include "Lists/RecipeCategoriesEdit.h"
#include "Lists/RecipeRowListModel.h"
#include "Lists/RecipeRowViewModel.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/UserActivityCenter.h"

#include "Data/Analytics/RecipeOpenPoint.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/ListProvider.h"
#include "Dependencies/Injected.h"
#include "Model/RecipeCategory.h"
#include "Model/Sort.h"
#include "Settings/UserDefault.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class RecipeRowProvider;

// The model behind the recipe list of one category: its rows in a sort remembered per
// category (in the app group's suite, where the category widget reads it too), every
// stored category for the categories sheet, and the list's actions: delete, favourite,
// categories. The screen's state lives here as well: the delete confirmation, the
// recipe whose categories are edited, the sort menu's entries and the recipe that the
// navigation model selects.
//
// QML makes one per screen with `categoryId` (any category; one not known yet is loaded
// from the store by id) or `destination` ("all", "favorite"), and `navigationModel`.
class RecipeListViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY categoryChanged)
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY categoryChanged)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY categoryChanged)
    Q_PROPERTY(QString title READ title NOTIFY categoryChanged)
    Q_PROPERTY(QString screenName READ screenName NOTIFY categoryChanged)
    Q_PROPERTY(QString recipeOpenPoint READ recipeOpenPointName NOTIFY categoryChanged)
    Q_PROPERTY(RecipeRowListModel *recipes READ recipes CONSTANT)

    Q_PROPERTY(QString sortKind READ sortKind NOTIFY sortChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortChanged)
    // One entry per kind, in menu order: {kind, title, chevron ("" unless the current
    // kind), marked (the entry's value is the current sort)}.
    Q_PROPERTY(QVariantList sortEntries READ sortEntries NOTIFY sortChanged)

    // Every stored category (by index) and those created in the categories sheet and
    // not saved yet, first: an opaque category list (CategoryValues).
    Q_PROPERTY(QVariant allCategoryList READ allCategoryListValue WRITE setAllCategoryListValue NOTIFY
            allCategoryListChanged)

    Q_PROPERTY(QString deleteConfirmRecipeId READ deleteConfirmRecipeId NOTIFY deleteConfirmChanged)
    Q_PROPERTY(QString deleteConfirmTitle READ deleteConfirmTitle NOTIFY deleteConfirmChanged)
    Q_PROPERTY(QString deleteConfirmMessage READ deleteConfirmMessage CONSTANT)
    Q_PROPERTY(QString editCategoriesRecipeId READ editCategoriesRecipeId NOTIFY editCategoriesChanged)
    // The categories sheet's state (the three properties around this one are its own).
    Q_PROPERTY(RecipeCategoriesEdit *categoriesEdit READ categoriesEdit CONSTANT)
    // The sheet's choice: the edited recipe's categories as the store had them when the
    // sheet opened, then as the checklist ticks them (an opaque category list).
    Q_PROPERTY(QVariant editCategoriesChosen READ editCategoriesChosen WRITE setEditCategoriesChosen NOTIFY
            editCategoriesChanged)

    // The screen sets it while the list is on screen (and not empty): the category's
    // activity is current for that long.
    Q_PROPERTY(bool listShown READ listShown WRITE setListShown NOTIFY listShownChanged)

    Q_PROPERTY(NavigationModel *navigationModel READ navigationModel WRITE setNavigationModel NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedRecipeId READ selectedRecipeId NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedOpenPoint READ selectedOpenPoint NOTIFY selectionChanged)

public:
    explicit RecipeListViewModel(QObject *parent = nullptr);
    // `sort` is the default of the remembered sort.
    RecipeListViewModel(const RecipeCategory &category, const Sort &sort, QObject *parent = nullptr);
    ~RecipeListViewModel() override;

    static QString sortStorageKey(const QUuid &categoryId);
    static RecipeOpenPoint openPointFor(const QUuid &categoryId);

    const std::optional<RecipeCategory> &category() const { return m_category; }
    const Sort &sort() const { return m_sort; }
    // Reports "item_list_sort", re-orders the rows at once and remembers the sort.
    void setSort(const Sort &sort);
    const QList<RecipeRowViewModel> &recipeViewModelList() const { return m_rows->rows(); }
    const QList<RecipeCategory> &allCategoryList() const;
    void setAllCategoryList(const QList<RecipeCategory> &categories);
    RecipeOpenPoint recipeOpenPoint() const { return m_openPoint; }
    // Made on first use, then kept.
    const AppUserActivity &userActivity();

    void deleteRecipe(const RecipeRowViewModel &row);
    // Stores the offered category list (so that a category made in the sheet exists),
    // then files the recipe in `categories`. A recipe deleted meanwhile stays deleted.
    void updateCategories(const RecipeRowViewModel &row, const QList<RecipeCategory> &categories);
    // Flips the row's favourite flag in the store; a second flip before the first one
    // came back flips it back.
    void toggleFavorite(const RecipeRowViewModel &row);

    QString categoryId() const;
    void setCategoryId(const QString &categoryId);
    QString destination() const { return m_destination; }
    void setDestination(const QString &destination);
    bool hasCategory() const { return m_category.has_value(); }
    QString title() const { return m_category ? m_category->name : QString(); }
    QString screenName() const;
    QString recipeOpenPointName() const { return m_openPoint.rawValue(); }
    RecipeRowListModel *recipes() const { return m_rows; }
    QString sortKind() const { return m_sort.kind.rawValue(); }
    bool sortAscending() const { return m_sort.ascending; }
    QVariantList sortEntries() const;
    QVariant allCategoryListValue() const;
    void setAllCategoryListValue(const QVariant &categories);
    QString deleteConfirmRecipeId() const;
    QString deleteConfirmTitle() const;
    QString deleteConfirmMessage() const;
    QString editCategoriesRecipeId() const;
    QVariant editCategoriesChosen() const;
    void setEditCategoriesChosen(const QVariant &categories);
    const QList<RecipeCategory> &editedCategories() const;
    RecipeCategoriesEdit *categoriesEdit() const { return m_categoriesEdit; }
    bool listShown() const { return m_listShown; }
    void setListShown(bool shown);
    NavigationModel *navigationModel() const { return m_navigation; }
    void setNavigationModel(NavigationModel *model);
    QString selectedRecipeId() const;
    QString selectedOpenPoint() const;

    // The sort menu: the current kind reverses the direction, another kind is chosen
    // in its default direction.
    Q_INVOKABLE void chooseSort(const QString &kind);
    // The row actions, by recipe id; a recipe that left the list is ignored.
    Q_INVOKABLE void askToDelete(const QString &recipeId);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();
    Q_INVOKABLE void toggleFavorite(const QString &recipeId);
    Q_INVOKABLE void openCategories(const QString &recipeId);
    // The sheet's add row: the new category is offered first, not chosen.
    Q_INVOKABLE void addCategory(const QVariant &category);
    // Done with the chosen categories (RecipeCategory values), or Cancel.
    Q_INVOKABLE void finishCategories(const QVariant &chosen);
    Q_INVOKABLE void cancelCategories();
    // Done with what the checklist holds.
    Q_INVOKABLE void finishEditedCategories();
    // The screen came on screen: its screen view is reported.
    Q_INVOKABLE void screenAppeared();
    // The pushed recipe of a selection was left.
    Q_INVOKABLE void clearSelection();

signals:
    void categoryChanged();
    void sortChanged();
    void allCategoryListChanged();
    void deleteConfirmChanged();
    void editCategoriesChanged();
    void listShownChanged();
    void selectionChanged();

private:
    void setCategory(const RecipeCategory &category);
    void start();
    void listReplaced(const QList<RecipeRowViewModel> &rows);
    void rowsChanged(const QList<RecipeRowViewModel> &changed, const QList<QUuid> &removed);
    void categoriesReceived(const QList<RecipeCategory> &categories);
    // The sort key's order alone (direction applied): negative, zero or positive.
    int compareSortKeys(const RecipeRowViewModel &a, const RecipeRowViewModel &b) const;
    bool rowLess(const RecipeRowViewModel &a, const RecipeRowViewModel &b) const;
    int sortedPosition(const RecipeRowViewModel &row) const;
    QList<RecipeRowViewModel> sorted(QList<RecipeRowViewModel> rows) const;
    std::optional<RecipeRowViewModel> rowOf(const QString &recipeId) const;
    void settlePendingFavorite(const RecipeRowViewModel &row);
    std::optional<NavigationModel::RecipeSelection> selection() const;
    void connectSelection();
    void connectCategoriesEdit();

    Injected<CoreDataService> m_storage;
    Injected<ListProvider<RecipeCategory>> m_categoriesProvider;
    std::optional<RecipeCategory> m_category;
    QString m_destination;
    Sort m_defaultSort{Sort::Kind::name, true};
    Sort m_sort{Sort::Kind::name, true};
    std::unique_ptr<UserDefault<Sort>> m_sortStorage;
    RecipeOpenPoint m_openPoint = RecipeOpenPoint::userCategory;
    RecipeRowListModel *m_rows;
    std::unique_ptr<RecipeRowProvider> m_provider;
    RecipeCategoriesEdit *m_categoriesEdit;
    QMetaObject::Connection m_categoriesConnection;
    std::optional<AppUserActivity> m_userActivity;
    bool m_listShown = false;
    std::optional<RecipeRowViewModel> m_deleteConfirm;
    QHash<QUuid, bool> m_pendingFavorite;
    QPointer<NavigationModel> m_navigation;
    QMetaObject::Connection m_selectionConnection;
    quint64 m_categoryLoad = 0;
};
