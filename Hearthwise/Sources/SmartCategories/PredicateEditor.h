#pragma once

#include "Model/CategoryPredicate.h"
#include "Model/RecipeCategory.h"
#include "SmartCategories/PredicateEditorChoices.h"
#include "Lists/RecipeRowListModel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class CoreDataService;
class RecipeRowProvider;
template <typename T>
class ListProvider;

// The model of the smart-category rule editor: one choice per rule (limit and
// order, favourite, ingredients, categories, cooking time, and the logical type
// joining the filters), loaded from a stored rule set, built back into one,
// checked, and previewed against the store. It never writes the store.
//
// A stored rule set survives an edit that does not touch a rule: a stored limit
// and a stored order are kept independently (an order without a limit stays
// without one; an order the editor has no strategy for is kept as it is).
//
// Choices are raw values for QML (the enumerations of PredicateEditorChoices.h).
class PredicateEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int selectedCompoundType READ selectedCompoundType WRITE setSelectedCompoundType NOTIFY changed)
    Q_PROPERTY(qint64 limit READ limit WRITE setLimit NOTIFY changed)
    Q_PROPERTY(int fetchStrategy READ fetchStrategyRaw WRITE setFetchStrategyRaw NOTIFY changed)
    Q_PROPERTY(QString fetchStrategyTitle READ fetchStrategyTitle NOTIFY changed)
    Q_PROPERTY(bool selectedLimits READ selectedLimits WRITE setSelectedLimits NOTIFY changed)
    Q_PROPERTY(int selectedFavorite READ selectedFavoriteRaw WRITE setSelectedFavoriteRaw NOTIFY changed)
    Q_PROPERTY(int selectedIngredients READ selectedIngredientsRaw WRITE setSelectedIngredientsRaw NOTIFY changed)
    Q_PROPERTY(QStringList ingredientList READ ingredientList WRITE setIngredientList NOTIFY changed)
    Q_PROPERTY(int selectedCategories READ selectedCategoriesRaw WRITE setSelectedCategoriesRaw NOTIFY changed)
    Q_PROPERTY(int selectedCategoriesCompoundType READ selectedCategoriesCompoundType WRITE setSelectedCategoriesCompoundType NOTIFY changed)
    Q_PROPERTY(QVariant categoryList READ categoryListValue WRITE setCategoryListValue NOTIFY changed)
    Q_PROPERTY(QVariant allCategoryList READ allCategoryListValue NOTIFY changed)
    Q_PROPERTY(int selectedCookTime READ selectedCookTimeRaw WRITE setSelectedCookTimeRaw NOTIFY changed)
    Q_PROPERTY(double cookingTime1 READ cookingTime1 WRITE setCookingTime1 NOTIFY changed)
    Q_PROPERTY(double cookingTime2 READ cookingTime2 WRITE setCookingTime2 NOTIFY changed)
    Q_PROPERTY(QString cookingTime1Text READ cookingTime1Text NOTIFY changed)
    Q_PROPERTY(QString cookingTime2Text READ cookingTime2Text NOTIFY changed)
    Q_PROPERTY(bool valid READ isValid NOTIFY changed)
    Q_PROPERTY(bool noFilter READ hasNoFilter NOTIFY changed)
    // The shared recipe rows (recipeId, name, cookingTime, thumbnail, ...).
    Q_PROPERTY(RecipeRowListModel *previewRecipeList READ previewRecipeList CONSTANT)
    // Menus: [{rawValue, title}].
    Q_PROPERTY(QVariantList compoundTypes READ compoundTypes CONSTANT)
    Q_PROPERTY(QVariantList categoryCompoundTypes READ categoryCompoundTypes CONSTANT)
    Q_PROPERTY(QVariantList fetchStrategies READ fetchStrategies CONSTANT)
    Q_PROPERTY(QString compoundTitle READ compoundTitle NOTIFY changed)
    Q_PROPERTY(QString compoundDescription READ compoundDescription NOTIFY changed)

public:
    // The store and the category list come from the process's resolver unless
    // given (tests give their own).
    explicit PredicateEditor(QObject *parent = nullptr);
    PredicateEditor(CoreDataService *store, ListProvider<RecipeCategory> *categoriesProvider, QObject *parent = nullptr);
    ~PredicateEditor() override;

    int selectedCompoundType() const { return m_compound; }
    void setSelectedCompoundType(int raw);
    qint64 limit() const { return m_limit; }
    void setLimit(qint64 limit);
    // The limit field's text: a whole decimal number, anything else is 0.
    Q_INVOKABLE void setLimitText(const QString &text);
    PredicateEditorFetchStrategy fetchStrategy() const { return m_strategy; }
    void setFetchStrategy(PredicateEditorFetchStrategy strategy);
    int fetchStrategyRaw() const { return int(m_strategy); }
    void setFetchStrategyRaw(int raw);
    QString fetchStrategyTitle() const;
    bool selectedLimits() const { return m_selectedLimits; }
    void setSelectedLimits(bool on);
    PredicateEditorFavorite selectedFavorite() const { return m_favorite; }
    void setSelectedFavorite(PredicateEditorFavorite value);
    int selectedFavoriteRaw() const { return int(m_favorite); }
    void setSelectedFavoriteRaw(int raw);
    PredicateEditorIngredients selectedIngredients() const { return m_ingredients; }
    void setSelectedIngredients(PredicateEditorIngredients value);
    int selectedIngredientsRaw() const { return int(m_ingredients); }
    void setSelectedIngredientsRaw(int raw);
    QStringList ingredientList() const { return m_ingredientList; }
    void setIngredientList(const QStringList &list);
    PredicateEditorCategories selectedCategories() const { return m_categories; }
    void setSelectedCategories(PredicateEditorCategories value);
    int selectedCategoriesRaw() const { return int(m_categories); }
    void setSelectedCategoriesRaw(int raw);
    int selectedCategoriesCompoundType() const { return m_categoriesCompound; }
    void setSelectedCategoriesCompoundType(int raw);
    const QList<RecipeCategory> &categoryList() const { return m_categoryList; }
    void setCategoryList(const QList<RecipeCategory> &list);
    QVariant categoryListValue() const { return QVariant::fromValue(m_categoryList); }
    void setCategoryListValue(const QVariant &value);
    const QList<RecipeCategory> &allCategoryList() const { return m_allCategoryList; }
    QVariant allCategoryListValue() const { return QVariant::fromValue(m_allCategoryList); }
    PredicateEditorCookTime selectedCookTime() const { return m_cookTime; }
    void setSelectedCookTime(PredicateEditorCookTime value);
    int selectedCookTimeRaw() const { return int(m_cookTime); }
    void setSelectedCookTimeRaw(int raw);
    double cookingTime1() const { return m_cookingTime1; }
    // The ordering rule: the time set keeps its value and pulls the other along,
    // so the first is never above the second.
    void setCookingTime1(double seconds);
    double cookingTime2() const { return m_cookingTime2; }
    void setCookingTime2(double seconds);
    QString cookingTime1Text() const { return durationText(m_cookingTime1); }
    QString cookingTime2Text() const { return durationText(m_cookingTime2); }
    RecipeRowListModel *previewRecipeList() const { return m_preview.get(); }
    QVariantList compoundTypes() const;
    QVariantList categoryCompoundTypes() const;
    QVariantList fetchStrategies() const;
    QString compoundTitle() const;
    QString compoundDescription() const;
    const std::optional<CategoryPredicate> &initialPredicate() const { return m_initialPredicate; }
    // A filter row's menu ([{rawValue, title}]) and look ({title, icon, iconColor}),
    // by PredicateEditorFilterKind raw value.
    Q_INVOKABLE QVariantList choices(int kind) const;
    Q_INVOKABLE QVariantMap filterKind(int kind) const;

    void setup(const CategoryPredicate &predicate);
    Q_INVOKABLE void setupWith(const QVariant &predicate);
    CategoryPredicate makePredicate() const;
    Q_INVOKABLE QVariant makePredicateValue() const { return QVariant::fromValue(makePredicate()); }
    bool hasNoFilter() const;
    bool isValid() const;
    // Points the preview at what `predicate` selects, as one query change.
    void updatePreview(const CategoryPredicate &predicate);
    Q_INVOKABLE void refreshPreview() { updatePreview(makePredicate()); }

    static QString durationText(double seconds);

signals:
    void changed();
    // The preview holds the list of the latest query.
    void previewPublished();

private:
    template <typename T>
    void assign(T &field, const T &value);
    CoreDataService *store() const;
    ListProvider<RecipeCategory> *categoriesProvider();
    void lookUpStoredCategories(const QStringList &ids);
    void showCategoryList(const QList<RecipeCategory> &list);

    int m_compound = 1;
    qint64 m_limit = 10;
    PredicateEditorFetchStrategy m_strategy = PredicateEditorFetchStrategy::random;
    bool m_selectedLimits = false;
    PredicateEditorFavorite m_favorite = PredicateEditorFavorite::off;
    PredicateEditorIngredients m_ingredients = PredicateEditorIngredients::off;
    QStringList m_ingredientList;
    PredicateEditorCategories m_categories = PredicateEditorCategories::off;
    int m_categoriesCompound = 1;
    QList<RecipeCategory> m_categoryList;
    QList<RecipeCategory> m_allCategoryList;
    PredicateEditorCookTime m_cookTime = PredicateEditorCookTime::off;
    double m_cookingTime1 = 1800;
    double m_cookingTime2 = 3600;
    std::optional<CategoryPredicate> m_initialPredicate;
    // What a stored rule set had that the choices cannot show, kept until the
    // user changes that rule.
    bool m_keepsNoLimit = false;
    std::optional<Sort> m_keptSort;
    // The stored identifiers, stale ones and their order included, until the
    // user changes the chosen categories.
    std::optional<QStringList> m_keptCategoryIDs;

    QPointer<CoreDataService> m_store;
    QPointer<ListProvider<RecipeCategory>> m_categoriesProvider;
    bool m_subscribed = false;
    std::unique_ptr<RecipeRowListModel> m_preview;
    std::unique_ptr<RecipeRowProvider> m_previewProvider;
};
