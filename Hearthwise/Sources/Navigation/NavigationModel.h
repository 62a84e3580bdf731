/*
 * Declares state that C++ reads and writes as typed values and QML sees as text, or as a variant
 * for the step. Each field has a getter, a setter and a signal without arguments, and its property
 * reads the QML form. Only menu and tabs can be written as properties; the others are read-only in
 * QML, which empties some of them through the clear functions. Where a recipe or category was
 * opened from travels with its id in the C++ selection and is not part of any property.
 */
#pragma once

#include "Data/Analytics/CategoryOpenPoint.h"
#include "Data/Analytics/RecipeOpenPoint.h"
#include "Model/NavigationItem.h"
#include "Navigation/FeaturedModalKind.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The main app's shared navigation state: the selected destination, the Featured
// screen's sheet, the category and recipe open in each list and the step to show.
// Screens bind to it, so whoever writes a field moves the interface there. Every
// write notifies, also when it writes the value already held: a link that opens the
// recipe already shown must still bring it forward.
class NavigationModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the one navigation model")

    Q_PROPERTY(QString menu READ menuName WRITE setMenuName NOTIFY menuChanged)
    Q_PROPERTY(QString tabs READ tabsName WRITE setTabsName NOTIFY tabsChanged)
    Q_PROPERTY(QString featuredModal READ featuredModalName NOTIFY featuredModalChanged)
    Q_PROPERTY(QString newRecipeID READ newRecipeID NOTIFY newRecipeChanged)
    Q_PROPERTY(QString categoryID READ categoryID NOTIFY categoryChanged)
    Q_PROPERTY(QString categoryRecipeID READ categoryRecipeID NOTIFY categoryRecipeChanged)
    Q_PROPERTY(QString allRecipeID READ allRecipeID NOTIFY allRecipeChanged)
    Q_PROPERTY(QString favoriteRecipeID READ favoriteRecipeID NOTIFY favoriteRecipeChanged)
    Q_PROPERTY(QString searchRecipeID READ searchRecipeText NOTIFY searchRecipeChanged)
    Q_PROPERTY(QVariant recipeStepIndex READ recipeStepIndexValue NOTIFY recipeStepIndexChanged)

public:
    // The recipe's id and where it was opened from. Equality covers both, so the same recipe from
    // two open points compares unequal.
    struct RecipeSelection {
        QUuid id;
        RecipeOpenPoint openPoint = RecipeOpenPoint::unknown;
        bool operator==(const RecipeSelection &) const = default;
    };
    struct CategorySelection {
        QUuid id;
        CategoryOpenPoint openPoint = CategoryOpenPoint::unknown;
        bool operator==(const CategorySelection &) const = default;
    };

    explicit NavigationModel(QObject *parent = nullptr);

    [[nodiscard]] std::optional<NavigationItem> menu() const { return m_menu; }
    NavigationItem tabs() const { return m_tabs; }
    // This getter and those below that return references refer to the live field: after a set they
    // show the new value, so copy it to keep the old one.
    const std::optional<FeaturedModalKind> &featuredModal() const { return m_featuredModal; }
    const std::optional<RecipeSelection> &newRecipe() const { return m_newRecipe; }
    const std::optional<CategorySelection> &category() const { return m_category; }
    const std::optional<RecipeSelection> &categoryRecipe() const { return m_categoryRecipe; }
    const std::optional<RecipeSelection> &allRecipe() const { return m_allRecipe; }
    const std::optional<RecipeSelection> &favoriteRecipe() const { return m_favoriteRecipe; }
    const std::optional<QUuid> &searchRecipe() const { return m_searchRecipe; }
    [[nodiscard]] std::optional<qint64> recipeStepIndex() const { return m_recipeStepIndex; }

    // An empty value means no destination is selected, which the tabs cannot express.
    void setMenu(std::optional<NavigationItem> value);
    void setTabs(NavigationItem value);
    void setFeaturedModal(std::optional<FeaturedModalKind> value);
    void setNewRecipe(std::optional<RecipeSelection> value);
    void setCategory(std::optional<CategorySelection> value);
    void setCategoryRecipe(std::optional<RecipeSelection> value);
    void setAllRecipe(std::optional<RecipeSelection> value);
    void setFavoriteRecipe(std::optional<RecipeSelection> value);
    void setSearchRecipe(std::optional<QUuid> value);
    void setRecipeStepIndex(std::optional<qint64> value);

    // Both selections at once, the sidebar's first, as every road into the app does.
    void select(NavigationItem item);

    // The QML faces of the fields: raw values and UUID texts, empty for none.
    QString menuName() const;
    void setMenuName(const QString &rawValue);
    QString tabsName() const { return m_tabs.rawValue(); }
    void setTabsName(const QString &rawValue);
    QString featuredModalName() const;
    QString newRecipeID() const;
    QString categoryID() const;
    QString categoryRecipeID() const;
    QString allRecipeID() const;
    QString favoriteRecipeID() const;
    QString searchRecipeText() const;
    QVariant recipeStepIndexValue() const;

    // QML empties a field through these functions, since the matching properties have no WRITE.
    // Each goes through the typed setter, so it signals even when the field was already empty.
    Q_INVOKABLE void clearFeaturedModal() { setFeaturedModal(std::nullopt); }
    Q_INVOKABLE void clearNewRecipe() { setNewRecipe(std::nullopt); }
    // The recipe open inside the category stays in m_categoryRecipe; whoever closes both must
    // clear that with setCategoryRecipe().
    Q_INVOKABLE void clearCategory() { setCategory(std::nullopt); }
    Q_INVOKABLE void clearAllRecipe() { setAllRecipe(std::nullopt); }
    Q_INVOKABLE void clearFavoriteRecipe() { setFavoriteRecipe(std::nullopt); }
    Q_INVOKABLE void clearSearchRecipe() { setSearchRecipe(std::nullopt); }

signals:
    // No signal carries a value, so listeners read the getter. Since the setters do not compare, a
    // handler that writes back its own field on every signal would never end.
    void menuChanged();
    void tabsChanged();
    void featuredModalChanged();
    void newRecipeChanged();
    void categoryChanged();
    void categoryRecipeChanged();
    void allRecipeChanged();
    void favoriteRecipeChanged();
    void searchRecipeChanged();
    void recipeStepIndexChanged();

private:
    // Starts equal to m_tabs; the two part when only one is set, and select() brings them together
    // again.
    std::optional<NavigationItem> m_menu = NavigationItem::featured;
    NavigationItem m_tabs = NavigationItem::featured;
    std::optional<FeaturedModalKind> m_featuredModal;
    std::optional<RecipeSelection> m_newRecipe;
    std::optional<CategorySelection> m_category;
    std::optional<RecipeSelection> m_categoryRecipe;
    std::optional<RecipeSelection> m_allRecipe;
    std::optional<RecipeSelection> m_favoriteRecipe;
    // A bare id without an open point, unlike the other recipe fields.
    std::optional<QUuid> m_searchRecipe;
    // Zero is a value here, so test has_value() and not the number.
    std::optional<qint64> m_recipeStepIndex;
};
