#pragma once

#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/ListProvider.h"
#include "Featured/CategoryListModel.h"
#include "Featured/DownloadingPlaceholder.h"
#include "Featured/RecipeTileListModel.h"
#include "Model/Recipe.h"
#include "Model/RecipeCategory.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class AppSettings;
class QJSEngine;
class QQmlEngine;

// The home screen's model, one per process: the ten newest recipes, the categories
// the user manages (plain, user-made smart and the uncategorised one, in stored
// order) and the subset shown outside edit mode (not hidden and, with the setting
// on, not empty), whether a cloud sync is running and whether to show the download
// placeholder. Its four category operations send their events, change the managed
// list and write the store. A category is found by its id, not by comparing every
// field, so an edit made while its recipe count changed still lands; whole-list
// writes delete only categories this model has seen.
class FeaturedViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(RecipeTileListModel *newRecipeViewModelList READ newRecipeModel CONSTANT)
    Q_PROPERTY(CategoryListModel *allCategoryList READ allCategoryModel CONSTANT)
    Q_PROPERTY(CategoryListModel *visibleCategoryList READ visibleCategoryModel CONSTANT)
    // The preference of the edit mode's switch.
    Q_PROPERTY(bool hideEmptyCategories READ hideEmptyCategories WRITE setHideEmptyCategories NOTIFY
                   hideEmptyCategoriesChanged)
    Q_PROPERTY(bool showRecipesDownloadingIndicator READ showRecipesDownloadingIndicator NOTIFY
                   showRecipesDownloadingIndicatorChanged)
    Q_PROPERTY(bool showRecipesDownloadingPlaceholder READ showRecipesDownloadingPlaceholder NOTIFY
                   showRecipesDownloadingPlaceholderChanged)
    // True once the store has answered both of the screen's queries (the newest recipes
    // and the categories). Until then an empty list means "not read yet", not "none".
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)

public:
    struct Sources {
        std::shared_ptr<CoreDataService> storage;
        std::shared_ptr<AppSettings> appSettings;
        // Every stored category, by "index" ascending: the app's shared provider.
        std::shared_ptr<ListProvider<RecipeCategory>> categoriesProvider;
    };

    explicit FeaturedViewModel(Sources sources, QObject *parent = nullptr);
    ~FeaturedViewModel() override;

    // The QML engine's one instance, from the registered services.
    static FeaturedViewModel *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    const QList<Recipe> &newRecipeList() const { return m_newRecipes.rows(); }
    const QList<RecipeCategory> &allCategories() const { return m_allCategories.rows(); }
    const QList<RecipeCategory> &visibleCategories() const { return m_visibleCategories.rows(); }
    bool showRecipesDownloadingIndicator() const { return m_indicator; }
    bool showRecipesDownloadingPlaceholder() const { return m_placeholder.value(); }
    bool isLoaded() const { return m_hasRecipeList && m_hasStoredList; }

    bool hideEmptyCategories() const;
    void setHideEmptyCategories(bool hide);

    RecipeTileListModel *newRecipeModel() { return &m_newRecipes; }
    CategoryListModel *allCategoryModel() { return &m_allCategories; }
    CategoryListModel *visibleCategoryModel() { return &m_visibleCategories; }

    // The managed and the visible subsets of a stored category list.
    static QList<RecipeCategory> managedCategories(const QList<RecipeCategory> &stored);
    static QList<RecipeCategory> visibleCategories(const QList<RecipeCategory> &managed, bool hideEmpty);

    // The category of this id among the managed ones.
    [[nodiscard]] std::optional<RecipeCategory> managedCategory(const QUuid &id) const;

    void addCategory(const RecipeCategory &category);
    // Stores `edited` in place of the managed category with the id of `old`; nothing
    // when there is none.
    void updateCategory(const RecipeCategory &old, const RecipeCategory &edited);
    // The categories at `offsets` go, in their order, before the one at `toOffset`
    // (to the end for the list's length).
    void moveCategory(const QList<int> &offsets, int toOffset);
    // Removes the managed category with this id; nothing, not even the event, when
    // there is none.
    void deleteCategory(const RecipeCategory &category);

    // The managed categories as one opaque value, for the category editor's name check.
    Q_INVOKABLE QVariant allCategoryValues() const { return QVariant::fromValue(allCategories()); }

    // QML's form of a one-row move.
    Q_INVOKABLE void moveCategory(int from, int toOffset) { moveCategory(QList<int>{from}, toOffset); }

signals:
    void hideEmptyCategoriesChanged();
    void showRecipesDownloadingIndicatorChanged();
    void showRecipesDownloadingPlaceholderChanged();
    void isLoadedChanged();

private:
    void categoriesPublished(const QList<RecipeCategory> &stored);
    void recipesPublished(const QList<Recipe> &recipes);
    void publishVisible();
    void syncStatePublished();
    void syncEnabledPublished();
    // What the store may delete: the categories last read, plus those added here since.
    QList<RecipeCategory> seenCategories() const;
    void storeList(const QList<RecipeCategory> &list);

    Sources m_sources;
    std::unique_ptr<ListProvider<Recipe>> m_recipeProvider;
    RecipeTileListModel m_newRecipes;
    CategoryListModel m_allCategories;
    CategoryListModel m_visibleCategories;
    QList<RecipeCategory> m_lastStored;
    QList<RecipeCategory> m_addedSinceRead;
    bool m_hasStoredList = false;
    bool m_hasRecipeList = false;
    bool m_indicator = false;
    DownloadingPlaceholder m_placeholder;
};
