#pragma once

#include "Lists/RecipeCategoriesEdit.h"
#include "Search/SearchResultModel.h"
#include "Search/SearchSuggestionModel.h"

#include "Data/CoreData/ListProvider.h"
#include "Model/Recipe.h"
#include "Model/RecipeCategory.h"
#include "TokenSearch/SearchToken.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class CoreDataService;

// The model behind the search screen, one for the life of the app. Every change of
// the text or the tokens (once the text has changed at all; an unchanged text is
// ignored) sends the "search" event while the text is not empty and rewrites the
// predicates of its two live store queries: the matching recipes, published as rows
// sorted by name, and the categories to offer as tokens. It also carries out the
// rows' actions: delete, favourite and categories. Row actions change the stored
// recipe only; a recipe deleted meanwhile is never brought back.
class RecipeSearchViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app's one search model comes from RecipeSearch.model")

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QVariantList searchTokenList READ searchTokenVariants WRITE setSearchTokenVariants NOTIFY searchTokenListChanged)
    Q_PROPERTY(SearchResultModel *results READ results CONSTANT)
    Q_PROPERTY(SearchSuggestionModel *suggestions READ suggestions CONSTANT)
    // The categories sheet of a result row.
    Q_PROPERTY(RecipeCategoriesEdit *categoriesEdit READ categoriesEdit CONSTANT)

public:
    // Receives each analytics event; AnalyticsGateway::logEvent in the app.
    using EventSink = std::function<void(const QString &name, const QVariantMap &parameters)>;

    // `allCategories` is the app-wide category list (in the stored order).
    RecipeSearchViewModel(CoreDataService *storage, ListProvider<RecipeCategory> *allCategories, EventSink events,
        QObject *parent = nullptr);
    ~RecipeSearchViewModel() override;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    const QList<SearchToken> &searchTokenList() const { return m_searchTokenList; }
    void setSearchTokenList(const QList<SearchToken> &tokens);
    QVariantList searchTokenVariants() const;
    void setSearchTokenVariants(const QVariantList &tokens);

    // The matching recipes, sorted by name; the suggestions; every category.
    QList<Recipe> recipeViewModelList() const { return m_results.recipes(); }
    const QList<RecipeCategory> &categoryList() const { return m_suggestions.categories(); }
    const QList<RecipeCategory> &allCategoryList() const { return m_categoriesEdit->storeCategoryList(); }

    // Either query is still being answered.
    bool isSearching() const { return m_recipeProvider->isFetching() || m_categoryProvider->isFetching(); }

    SearchResultModel *results() { return &m_results; }
    SearchSuggestionModel *suggestions() { return &m_suggestions; }
    RecipeCategoriesEdit *categoriesEdit() const { return m_categoriesEdit; }

    // Row actions, by the recipe's id (upper-case text); a recipe no longer among the
    // results is left alone.
    Q_INVOKABLE void deleteRecipe(const QString &recipeId);
    Q_INVOKABLE void toggleRecipeFavorite(const QString &recipeId);
    // Opens the categories sheet for the row with the recipe's stored categories ticked.
    Q_INVOKABLE void openCategories(const QString &recipeId);
    // Stores the category list the sheet worked on (`allCategories`, started from
    // allCategoryList()), then files the recipe in `categories`. Done in the sheet
    // does the same with what the sheet holds.
    void updateCategories(const QString &recipeId, const QList<RecipeCategory> &allCategories,
        const QList<RecipeCategory> &categories);

    // A suggestion tapped: its category becomes the last token and the text empties.
    Q_INVOKABLE void chooseSuggestion(const QString &categoryId);

    // The delete alert's title for the row, or empty when it has left the results.
    Q_INVOKABLE QString deleteConfirmTitle(const QString &recipeId) const;

signals:
    void searchTextChanged();
    void searchTokenListChanged();
    void allCategoryListChanged();

private:
    void search(const QString &text, const QList<SearchToken> &tokens);
    void updatePredicates(const QString &text, const QList<SearchToken> &tokens);
    void publishRecipes(const QList<Recipe> &recipes);
    std::optional<Recipe> resultRecipe(const QString &recipeId) const;

    QPointer<CoreDataService> m_storage;
    EventSink m_events;
    QString m_searchText;
    QList<SearchToken> m_searchTokenList;
    RecipeCategoriesEdit *m_categoriesEdit;
    // The text as the search last saw it; none before its first change.
    std::optional<QString> m_lastText;
    std::optional<QList<Recipe>> m_lastRecipes;
    SearchResultModel m_results;
    SearchSuggestionModel m_suggestions;
    std::unique_ptr<ListProvider<Recipe>> m_recipeProvider;
    std::unique_ptr<ListProvider<RecipeCategory>> m_categoryProvider;
};
