#pragma once

#include "Sharing/PictureDataURL.h"
#include "Sharing/RecipeShareRenderOptions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Recipe;
class PageWriter;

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
        std::optional<PictureDataURL> imageDataURL;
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
    // The same page as UTF-8, the form a web view loads (InMemoryPageHandler): a page
    // with many photos is tens of megabytes as QString text.
    QByteArray renderPage(const RecipeShareRenderOptions &options) const;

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
    std::optional<PictureDataURL> heroImageDataURL;
    Metadata metadata;
    // The promotion's icon (PromoIcon); none shows the lettered fallback.
    std::optional<QByteArray> promoIconDataURL; // ASCII

private:
    void appendHead(PageWriter &page) const;
    void appendPromoBanner(PageWriter &page, const RecipeShareRenderOptions &options) const;
    void appendHeader(PageWriter &page, const RecipeShareRenderOptions &options) const;
    void appendMetaGrid(PageWriter &page) const;
    void appendIngredients(PageWriter &page) const;
    void appendInstructions(PageWriter &page, const RecipeShareRenderOptions &options) const;
};
