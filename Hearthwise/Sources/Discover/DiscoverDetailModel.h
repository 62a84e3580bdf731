#pragma once

#include "Data/Analytics/LoggedAnalyticsModifier.h"
#include "Model/Recipe.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The article behind a Discover card: loaded once through the importer, then shown
// as the recipe it holds (when it has steps) or as the web page itself. The load's
// answer is dropped when the screen has gone meanwhile.
class DiscoverDetailModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    // "loading", "recipe" or "web".
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    // The discovered recipe as the recipe view shows it (empty until there is one):
    // {"name", "summary", "servings", "prepTime", "cookTime" (texts, empty when none),
    //  "thumbnail" (picture address or ""), "ingredientsTitle", "ingredients" (lines),
    //  "instructions": [{"isSection", "title" ("Step 3"), "text", "image"}]}.
    Q_PROPERTY(QVariantMap recipeView READ recipeView NOTIFY stateChanged)
    Q_PROPERTY(QUrl sourceUrl READ sourceUrl NOTIFY stateChanged)
    // The recipe itself, for the editor's "discover" start.
    Q_PROPERTY(QVariant recipeValue READ recipeValue NOTIFY stateChanged)

public:
    explicit DiscoverDetailModel(QObject *parent = nullptr);
    ~DiscoverDetailModel() override;

    QUrl url() const { return m_url; }
    // Starts the one load for this address (http and https only; anything else opens
    // as nothing to read).
    void setUrl(const QUrl &url);
    QString state() const;
    bool isLoading() const { return m_isLoading; }
    const std::optional<Recipe> &recipe() const { return m_recipe; }
    QVariantMap recipeView() const { return m_recipeView; }
    QVariant recipeValue() const { return m_recipe ? QVariant::fromValue(*m_recipe) : QVariant(); }
    QUrl sourceUrl() const { return m_recipe && m_recipe->url ? *m_recipe->url : QUrl(); }

    // Step numbers of the instruction list, position by position: steps count from 1,
    // headings are not counted and carry the number of the steps before them.
    static QList<int> instructionsIndices(const QList<Recipe::Instruction> &instructions);

    // The recipe view came on screen ("screen_view").
    Q_INVOKABLE void recipeViewAppeared();

    // The answer of the load, as the importer gives it.
    void finishLoad(const std::optional<Recipe> &recipe);

signals:
    void urlChanged();
    void stateChanged();

private:
    void makeRecipeView();
    QString picture(const std::optional<QByteArray> &bytes);

    LoggedAnalyticsModifier m_screenView;
    QUrl m_url;
    QVariantMap m_recipeView;
    QStringList m_pictures;
    bool m_isLoading = true;
    std::optional<Recipe> m_recipe;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
