#include "Sharing/RecipeShareViewModel.h"

#include "Coding/UuidText.h"
#include "Localization/L10n.h"
#include "Model/DurationFormatter.h"
#include "Model/Recipe.h"
#include "Sharing/HtmlEscaping.h"
#include "Sharing/PictureDataURL.h"
#include "Sharing/PromoIcon.h"
#include "Sharing/SharePageStyle.h"

#include <QLocale>

namespace {

namespace RecipeShare = L10n::Localizable::RecipeShare;

// Hours and minutes in the short style of the user's locale, one formatter for every
// page of the process.
[[nodiscard]] std::optional<QString> timeText(qint64 seconds)
{
    static const DurationFormatter formatter(QLocale(), DurationFormatter::Units::hoursAndMinutes);
    if (seconds < 1)
        return std::nullopt;
    return formatter.string(double(seconds));
}

[[nodiscard]] std::optional<QString> trimmedSummary(const std::optional<QString> &summary)
{
    if (!summary)
        return std::nullopt;
    const QString trimmed = summary->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

const QLatin1String lineFeed("\n");

} // namespace

RecipeShareViewModel::RecipeShareViewModel(const Recipe &recipe)
    : slug(UuidText::toText(recipe.id))
    , name(recipe.name)
    , summary(trimmedSummary(recipe.summary))
    , metaDescription(summary.value_or(RecipeShare::Meta::fallback()))
    , totalTimeText(timeText(recipe.totalTime))
    , preparationTimeText(timeText(recipe.preparationTime))
    , cookingTimeText(timeText(recipe.cookingTime))
    , yield(recipe.yield)
    , metadata{QStringLiteral("savoro://recipe?recipeID=") + slug, QString(), std::nullopt, appStoreLink()}
    , promoIconDataURL(PromoIcon::dataURL())
{
    for (const Recipe::IngredientSection &section : recipe.ingredientSectionList) {
        IngredientSection shared{section.title, {}};
        for (const Recipe::IngredientSection::Ingredient &ingredient : section.list)
            shared.ingredients.append({ingredient.text});
        ingredientSections.append(shared);
    }
    for (const Recipe::Instruction &instruction : recipe.instructions) {
        std::optional<QString> image;
        if (instruction.imageData)
            image = PictureDataURL::of(*instruction.imageData);
        instructions.append({instruction.isSection, instruction.text, image});
    }
    for (const RecipeCategory &category : recipe.categoryList)
        categories.append(category.name);
    if (recipe.thumbnailData)
        heroImageDataURL = PictureDataURL::of(*recipe.thumbnailData);
}

QString RecipeShareViewModel::appStoreLink()
{
    return QStringLiteral("https://tolmerin.dev/savoro/");
}

double RecipeShareViewModel::rootFontSize(double fontScale)
{
    if (!(fontScale < 1.3))
        return 20.8;
    return qMax(fontScale, 0.85) * 16.0;
}

QString RecipeShareViewModel::renderHTML(const RecipeShareRenderOptions &options) const
{
    QString html;
    qsizetype pictures = heroImageDataURL ? heroImageDataURL->size() * 3 : 0;
    for (const Instruction &instruction : instructions)
        pictures += instruction.imageDataURL ? instruction.imageDataURL->size() : 0;
    html.reserve(pictures + 16384);

    appendHead(html);
    html += SharePageStyle::styleBlock(rootFontSize(options.fontScale));
    html += QLatin1String("        </head>\n        <body>\n            <div class=\"page\">\n");
    if (options.includeAppPromo)
        appendPromoBanner(html, options);
    appendHeader(html, options);
    appendMetaGrid(html);
    if (options.includeIngredients && !ingredientSections.isEmpty())
        appendIngredients(html);
    if (options.includeInstructions && !instructions.isEmpty())
        appendInstructions(html, options);
    html += QLatin1String("            </div>\n        </body>\n        </html>\n");
    return html;
}

void RecipeShareViewModel::appendHead(QString &html) const
{
    const QString escapedName = escapeHTML(name);
    const QString description = escapeHTML(metaDescription);
    html += QLatin1String("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n    <meta charset=\"utf-8\" />\n"
                          "    <meta name=\"viewport\" content=\"width=device-width\">\n    <title>");
    html += escapedName + QStringLiteral(" \u00B7 Savoro</title>\n    <meta name=\"description\" content=\"");
    html += description + QLatin1String("\" />\n    <meta property=\"og:title\" content=\"");
    html += escapedName + QLatin1String("\" />\n    <meta property=\"og:description\" content=\"");
    html += description + QLatin1String("\" />\n    <meta property=\"og:type\" content=\"article\" />\n"
                                        "    <meta property=\"og:url\" content=\"");
    html += escapeHTML(metadata.shareURL) + QLatin1String("\" />");
    // The optional image lines follow the line before them with no break of their own,
    // as the page has always been written.
    if (heroImageDataURL)
        html += QLatin1String("            <meta property=\"og:image\" content=\"") + *heroImageDataURL
                + QLatin1String("\" />\n");
    html += QLatin1String("    <meta name=\"twitter:card\" content=\"summary_large_image\" />\n"
                          "    <meta name=\"twitter:title\" content=\"");
    html += escapedName + QLatin1String("\" />\n    <meta name=\"twitter:description\" content=\"");
    html += description + QLatin1String("\" />");
    if (heroImageDataURL)
        html += QLatin1String("            <meta name=\"twitter:image\" content=\"") + *heroImageDataURL
                + QLatin1String("\" />\n");
}

void RecipeShareViewModel::appendPromoBanner(QString &html, const RecipeShareRenderOptions &options) const
{
    const bool linked = options.showAppLink && metadata.appStoreURL;
    html += QLatin1String("        ");
    if (linked)
        html += QLatin1String("<a class=\"promo-banner\" href=\"") + escapeHTML(*metadata.appStoreURL)
                + QLatin1String("\" target=\"_blank\" rel=\"noopener\">");
    else
        html += QLatin1String("<div class=\"promo-banner\" role=\"presentation\">");
    html += QLatin1String("\n            <div class=\"promo-head\">\n                ");
    if (promoIconDataURL)
        html += QLatin1String("<div class=\"promo-icon\" role=\"presentation\" style=\"background-image: url('")
                + *promoIconDataURL + QLatin1String("');\"></div>");
    else
        html += QLatin1String("<div class=\"promo-icon promo-icon--fallback\" aria-hidden=\"true\">S</div>");
    html += QLatin1String("\n                <div class=\"promo-copy\">\n                    <p class=\"promo-title\">")
            + escapeHTML(RecipeShare::Promo::title())
            + QLatin1String("</p>\n                    <p class=\"promo-subtitle\">")
            + escapeHTML(RecipeShare::Promo::subtitle())
            + QLatin1String("</p>\n                </div>\n            </div>\n            ");
    if (linked)
        html += QLatin1String("            <div class=\"promo-cta-row\">\n                <div class=\"promo-cta\">")
                + escapeHTML(RecipeShare::Promo::cta()) + QLatin1String("</div>\n            </div>");
    html += QLatin1String("\n        ");
    html += linked ? QLatin1String("</a>") : QLatin1String("</div>");
}

void RecipeShareViewModel::appendHeader(QString &html, const RecipeShareRenderOptions &options) const
{
    html += QLatin1String("                <header>\n");
    if (options.includeTitle)
        html += QLatin1String("                    <h1>") + escapeHTML(name) + QLatin1String("</h1>\n");
    if (options.includeSummary && summary)
        html += QLatin1String("                    <p>") + escapeHTML(*summary) + QLatin1String("</p>\n");
    if (options.includeHero && heroImageDataURL)
        html += QLatin1String("                    <img class=\"hero\" src=\"") + *heroImageDataURL
                + QLatin1String("\" alt=\"") + escapeHTML(name) + QLatin1String("\" />\n");
    html += QLatin1String("                </header>\n                <section class=\"meta-grid\">\n");
}

void RecipeShareViewModel::appendMetaGrid(QString &html) const
{
    const auto card = [&html](const QString &label, const std::optional<QString> &value) {
        if (!value)
            return;
        html += QLatin1String("            <div class=\"meta-card\">\n                <strong>") + escapeHTML(label)
                + QLatin1String("</strong>\n                <div>") + escapeHTML(*value)
                + QLatin1String("</div>\n            </div>");
    };
    card(RecipeShare::Meta::totalTime(), totalTimeText);
    card(RecipeShare::Meta::prepTime(), preparationTimeText);
    card(RecipeShare::Meta::cookTime(), cookingTimeText);
    card(RecipeShare::Meta::servings(), yield);
    html += QLatin1String("                </section>\n");
}

void RecipeShareViewModel::appendIngredients(QString &html) const
{
    html += QLatin1String("                <section>\n                    <h2>")
            + escapeHTML(RecipeShare::Section::ingredients()) + QLatin1String("</h2>\n");
    for (const IngredientSection &section : ingredientSections) {
        if (section.title)
            html += QLatin1String("                    <h3>") + escapeHTML(*section.title) + QLatin1String("</h3>\n");
        if (section.ingredients.isEmpty())
            continue;
        html += QLatin1String("                    <ul>\n");
        for (const IngredientSection::Ingredient &ingredient : section.ingredients)
            html += QLatin1String("                        <li>") + escapeHTML(ingredient.text)
                    + QLatin1String("</li>\n");
        html += QLatin1String("                    </ul>\n");
    }
    html += QLatin1String("                </section>\n");
}

void RecipeShareViewModel::appendInstructions(QString &html, const RecipeShareRenderOptions &options) const
{
    html += QLatin1String("                <section>\n                    <h2>")
            + escapeHTML(RecipeShare::Section::instructions())
            + QLatin1String("</h2>\n                    <ol class=\"instruction-list\">\n");
    // People read "Step 1, Step 2" over the steps alone; headings take no number.
    qint64 step = 0;
    for (const Instruction &instruction : instructions) {
        if (instruction.isSection) {
            html += QLatin1String("                        <li class=\"instruction-step\"><strong>")
                    + escapeHTML(instruction.text) + QLatin1String("</strong></li>\n");
            continue;
        }
        ++step;
        html += QLatin1String("                        <li class=\"instruction-step\">\n"
                              "                            <div class=\"instruction-label\">")
                + escapeHTML(RecipeShare::Instruction::stepLabel(step)) + QLatin1String("</div>\n");
        if (options.includeInstructionImages && instruction.imageDataURL)
            html += QLatin1String("                            <img class=\"instruction-image\" src=\"")
                    + *instruction.imageDataURL + QLatin1String("\" alt=\"")
                    + escapeHTML(RecipeShare::Instruction::imageAlt(step))
                    + QLatin1String("\" loading=\"lazy\" />\n");
        html += QLatin1String("                            <p>") + escapeHTML(instruction.text)
                + QLatin1String("</p>\n                        </li>\n");
    }
    html += QLatin1String("                    </ol>\n                </section>\n");
}
