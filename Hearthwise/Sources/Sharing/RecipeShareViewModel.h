#pragma once

#include "Sharing/RecipeShareRenderOptions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Recipe;

// One recipe as a self-contained HTML5 share page: its own stylesheet, its pictures
// as data: URLs, so it shows with no base URL and no network. Built from the recipe,
// rendered once for a set of options; callers build a fresh one for every render.
class RecipeShareViewModel
{
public:
    struct IngredientSection
    {
        struct Ingredient
        {
            QString text;
        };
        std::optional<QString> title;
        QList<Ingredient> ingredients;
    };

    struct Instruction
    {
        bool isSection = false;
        QString text;
        std::optional<QString> imageDataURL;
    };

    struct Metadata
    {
        QString shareURL;                   // "savoro://recipe?recipeID=" + slug
        QString apiURL;                     // always empty
        std::optional<QString> deepLinkURL; // always none
        std::optional<QString> appStoreURL;
    };

    explicit RecipeShareViewModel(const Recipe &recipe);

    // The whole page.
    QString renderHTML(const RecipeShareRenderOptions &options) const;

    // The app's product page, a fixed setting of the build: the page's promotion and
    // the text forms' footer link to it.
    static QString appStoreLink();
    // The root font size in CSS pixels: 16 times the scale, held to 0.85...1.3.
    static double rootFontSize(double fontScale);

    QString slug;
    QString name;
    std::optional<QString> summary;
    QString metaDescription;
    std::optional<QString> totalTimeText;
    std::optional<QString> preparationTimeText;
    std::optional<QString> cookingTimeText;
    std::optional<QString> yield;
    QList<IngredientSection> ingredientSections;
    QList<Instruction> instructions;
    QStringList categories;
    std::optional<QString> heroImageDataURL;
    Metadata metadata;
    // The promotion's icon (PromoIcon); none shows the lettered fallback.
    std::optional<QString> promoIconDataURL;

private:
    void appendHead(QString &html) const;
    void appendPromoBanner(QString &html, const RecipeShareRenderOptions &options) const;
    void appendHeader(QString &html, const RecipeShareRenderOptions &options) const;
    void appendMetaGrid(QString &html) const;
    void appendIngredients(QString &html) const;
    void appendInstructions(QString &html, const RecipeShareRenderOptions &options) const;
};
