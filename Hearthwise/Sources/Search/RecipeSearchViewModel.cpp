/*
 * Connects the search field to two live queries and the result rows to the store. Writes of text
 * or tokens pass through search, which reports the event and gives both list providers new
 * predicates; their answers come back through the subscriptions made in the constructor and fill
 * the result and suggestion models. Row actions look the recipe up in the current results by id
 * and then write to the store, without touching the rows themselves.
 */
#include "Search/RecipeSearchViewModel.h"

#include "Search/SearchQuery.h"

#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Localization/L10nAccessors.h"
#include "Utilities/ArraySorting.h"

// Both queries start with a predicate that matches nothing, so no rows appear before the first
// search. They ask for no sort order because publishRecipes sorts. The providers are declared
// after the two row models and so are destroyed before them, which keeps their callbacks from
// reaching a model that is gone.
RecipeSearchViewModel::RecipeSearchViewModel(CoreDataService *storage, ListProvider<RecipeCategory> *allCategories,
    EventSink events, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
    , m_events(std::move(events))
    , m_categoriesEdit(new RecipeCategoriesEdit(this))
    , m_recipeProvider(std::make_unique<ListProvider<Recipe>>(storage, QList<SortDescriptor>{},
          QueryPredicate::constant(false)))
    , m_categoryProvider(std::make_unique<ListProvider<RecipeCategory>>(storage, QList<SortDescriptor>{},
          QueryPredicate::constant(false)))
{
    m_recipeProvider->subscribe(this, [this](const QList<Recipe> &recipes) { publishRecipes(recipes); });
    m_categoryProvider->subscribe(this, [this](const QList<RecipeCategory> &categories) {
        m_suggestions.apply(categories);
    });
    if (allCategories) {
        allCategories->subscribe(this, [this](const QList<RecipeCategory> &categories) {
            // The edit object takes the list before the signal goes out, since allCategoryList()
            // reads it from there.
            m_categoriesEdit->received(categories);
            emit allCategoryListChanged();
        });
    }
    connect(m_categoriesEdit, &RecipeCategoriesEdit::finished, this,
        [this](const QUuid &recipeId, const QList<RecipeCategory> &categories) {
            // The store is held weakly and may be gone by the time the sheet finishes.
            if (m_storage)
                m_categoriesEdit->store(*m_storage, recipeId, categories);
        });
}

RecipeSearchViewModel::~RecipeSearchViewModel() = default;

void RecipeSearchViewModel::setSearchText(const QString &text)
{
    if (text != m_searchText) {
        m_searchText = text;
        // Passed on before the signal, so whoever reacts to the new text finds the results model
        // already using it.
        m_results.setSearchText(text);
        emit searchTextChanged();
    }
    // Only changes count, and the very first write is one even when it is empty.
    if (m_lastText && *m_lastText == text)
        return;
    m_lastText = text;
    search(text, m_searchTokenList);
}

void RecipeSearchViewModel::setSearchTokenList(const QList<SearchToken> &tokens)
{
    // Compared before the assignment, which would otherwise hide the difference. Tokens written
    // before the text has started are only kept; the first text write then searches with them.
    const bool changed = tokens != m_searchTokenList;
    m_searchTokenList = tokens;
    if (changed)
        emit searchTokenListChanged();
    // Every write of the tokens searches again, once the text has started.
    if (m_lastText)
        search(*m_lastText, tokens);
}

QVariantList RecipeSearchViewModel::searchTokenVariants() const
{
    QVariantList list;
    for (const SearchToken &token : m_searchTokenList)
        list.append(token.toVariantMap());
    return list;
}

void RecipeSearchViewModel::setSearchTokenVariants(const QVariantList &tokens)
{
    QList<SearchToken> list;
    for (const QVariant &value : tokens) {
        // Values that do not convert to a token are dropped, and the rest keep their order.
        if (const std::optional<SearchToken> token = SearchToken::fromVariant(value))
            list.append(*token);
    }
    setSearchTokenList(list);
}

void RecipeSearchViewModel::search(const QString &text, const QList<SearchToken> &tokens)
{
    // The event tests the text as typed: a text of spaces sends it too.
    if (!text.isEmpty() && m_events)
        m_events(QStringLiteral("search"), {{QStringLiteral("search_term"), text}});
    updatePredicates(text, tokens);
}

void RecipeSearchViewModel::updatePredicates(const QString &text, const QList<SearchToken> &tokens)
{
    m_categoryProvider->setPredicate(SearchQuery::suggestionPredicate(text, tokens));
    m_recipeProvider->setPredicate(SearchQuery::recipePredicate(text, tokens));
}

void RecipeSearchViewModel::publishRecipes(const QList<Recipe> &recipes)
{
    // A store change that leaves the matching recipes as they were republishes nothing.
    if (m_lastRecipes && *m_lastRecipes == recipes)
        return;
    // Kept in the order the query delivered, so the comparison above runs on like lists and the
    // sort is skipped when nothing changed. As an optional it starts without a value, so a first
    // answer that is empty is still applied.
    m_lastRecipes = recipes;
    m_results.apply(sorted(recipes, &Recipe::name, true));
}

std::optional<Recipe> RecipeSearchViewModel::resultRecipe(const QString &recipeId) const
{
    // Text that is not a valid id and an id that has left the results both give nothing, which is
    // how the row actions come to ignore outdated rows.
    const std::optional<QUuid> id = UuidText::fromText(recipeId);
    return id ? m_results.recipe(*id) : std::nullopt;
}

void RecipeSearchViewModel::deleteRecipe(const QString &recipeId)
{
    const std::optional<Recipe> recipe = resultRecipe(recipeId);
    if (!recipe || !m_storage)
        return;
    // Reported before the deletion, whose result is not looked at.
    if (m_events)
        m_events(QStringLiteral("delete_recipe"), {{QStringLiteral("from"), QStringLiteral("recipe_search")}});
    (void)m_storage->deleteRecipe(*recipe);
}

void RecipeSearchViewModel::toggleRecipeFavorite(const QString &recipeId)
{
    // A copy of the row's recipe: flipping its flag below leaves the shown row as it is until the
    // query delivers the stored change.
    std::optional<Recipe> recipe = resultRecipe(recipeId);
    if (!recipe || !m_storage)
        return;
    // Only the flag is written, so a copy older than the stored recipe changes nothing else.
    recipe->isFavorite = !recipe->isFavorite;
    m_storage->updateRecipeFavoriteState(*recipe);
}

void RecipeSearchViewModel::updateCategories(const QString &recipeId, const QList<RecipeCategory> &allCategories,
    const QList<RecipeCategory> &categories)
{
    const std::optional<Recipe> recipe = resultRecipe(recipeId);
    if (!recipe || !m_storage)
        return;
    // Has to come before store, which is given only the recipe's own categories and has no other
    // source for the full list.
    m_categoriesEdit->setAllCategoryList(allCategories);
    m_categoriesEdit->store(*m_storage, recipe->id, categories);
}

void RecipeSearchViewModel::openCategories(const QString &recipeId)
{
    const std::optional<Recipe> recipe = resultRecipe(recipeId);
    if (!recipe || !m_storage)
        return;
    // The row's copy may be older than the store: the sheet starts from what is stored.
    const std::optional<Recipe> stored = m_storage->loadRecipe(*recipe, RecipeLoadStrategy::full);
    // A recipe no longer in the store opens no sheet.
    if (stored)
        m_categoriesEdit->open(stored->id, stored->categoryList);
}

void RecipeSearchViewModel::chooseSuggestion(const QString &categoryId)
{
    const std::optional<QUuid> id = UuidText::fromText(categoryId);
    const std::optional<RecipeCategory> category = id ? m_suggestions.category(*id) : std::nullopt;
    if (!category)
        return;
    // Works on a copy, so setSearchTokenList can still see that the list changed.
    QList<SearchToken> tokens = m_searchTokenList;
    tokens.append(SearchToken{category->name, SearchToken::Kind::category});
    // Searches twice once typing has started: with the text "sou" and the category Soups, first
    // for both together, then, as the text empties, for the category alone. The empty text also
    // clears the suggestions.
    setSearchTokenList(tokens);
    setSearchText(QString());
}

QString RecipeSearchViewModel::deleteConfirmTitle(const QString &recipeId) const
{
    const std::optional<Recipe> recipe = resultRecipe(recipeId);
    return recipe ? L10n::Localizable::RecipeList::DeleteRecipeConfirm::title(recipe->name) : QString();
}
