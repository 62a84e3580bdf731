/*
 * Prepares a recipe for display and writes it as one HTML page. The constructor copies the
 * recipe's texts and pictures into fields, still unescaped, and rendering reads only those fields.
 * renderPage runs the append methods in page order, and they all add to one byte buffer through a
 * PageWriter. Recipe texts and translations are escaped at the moment they are written, so a new
 * write of such text needs its own escapeHTML. Some elements are opened in one method and closed
 * in another, which makes the order of the calls part of the markup.
 */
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
    // Built on the first call and then kept, so a later change of the default locale does not
    // reach it.
    static const DurationFormatter formatter(QLocale(), DurationFormatter::Units::hoursAndMinutes);
    // Zero or a negative time counts as not given, and appendMetaGrid then writes no card for it.
    if (seconds < 1)
        return std::nullopt;
    return formatter.string(double(seconds));
}

// Blank text becomes no value, so the header leaves out its paragraph and the meta description
// takes the fallback.
[[nodiscard]] std::optional<QString> trimmedSummary(const std::optional<QString> &summary)
{
    if (!summary)
        return std::nullopt;
    const QString trimmed = summary->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}


} // namespace

// The page as UTF-8 bytes, written piece by piece: texts are encoded as they come, the
// pictures' ASCII data URLs are copied as they are.
class PageWriter
{
public:
    explicit PageWriter(QByteArray &bytes) : m_bytes(bytes) {}
    PageWriter &operator<<(const char *literal)
    {
        m_bytes.append(literal);
        return *this;
    }
    PageWriter &operator<<(const QByteArray &ascii)
    {
        m_bytes.append(ascii);
        return *this;
    }
    PageWriter &operator<<(const PictureDataURL &picture)
    {
        picture.appendTo(m_bytes);
        return *this;
    }
    // Encodes but does not escape: the stylesheet passes through here too, and its quotes must
    // arrive unchanged.
    PageWriter &operator<<(const QString &text)
    {
        m_bytes.append(text.toUtf8());
        return *this;
    }

private:
    // Not owned. The buffer has to outlive the writer, as in renderPage, where both are locals and
    // the buffer is declared first.
    QByteArray &m_bytes;
};

// Members are initialised in the order the class declares them, whatever the order of this list.
// slug must stay declared before metadata, and summary before metaDescription, because the later
// member reads the earlier one.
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
        // A heading's picture is kept here as well, but appendInstructions writes pictures for
        // steps only.
        std::optional<PictureDataURL> image;
        if (instruction.imageData)
            image = PictureDataURL(*instruction.imageData);
        instructions.append({instruction.isSection, instruction.text, image});
    }
    for (const RecipeCategory &category : recipe.categoryList)
        categories.append(category.name);
    if (recipe.thumbnailData)
        heroImageDataURL = PictureDataURL(*recipe.thumbnailData);
}

QString RecipeShareViewModel::appStoreLink()
{
    return QStringLiteral("https://tolmerin.dev/savoro/");
}

double RecipeShareViewModel::rootFontSize(double fontScale)
{
    // The negated comparison also catches NaN, for which a plain "fontScale >= 1.3" would be
    // false. The limit is 1.3 * 16 = 20.8. So 1.0 gives 16, 0.5 is raised to 0.85 and gives 13.6,
    // and both 2.0 and NaN give 20.8.
    if (!(fontScale < 1.3))
        return 20.8;
    return qMax(fontScale, 0.85) * 16.0;
}

QString RecipeShareViewModel::renderHTML(const RecipeShareRenderOptions &options) const
{
    return QString::fromUtf8(renderPage(options));
}

QByteArray RecipeShareViewModel::renderPage(const RecipeShareRenderOptions &options) const
{
    QByteArray bytes;
    // The hero picture can be written three times: as og:image, as twitter:image and in the
    // header. With a hero of length 1000000 and two step pictures of 500000 each, the sum is
    // 4000000.
    qsizetype pictures = heroImageDataURL ? heroImageDataURL->length() * 3 : 0;
    for (const Instruction &instruction : instructions)
        pictures += instruction.imageDataURL ? instruction.imageDataURL->length() : 0;
    // Reserving up front avoids repeated copying of a large buffer as it grows. The sum ignores
    // the options, so it can be more than the page needs; a page that needs more still grows as
    // usual.
    bytes.reserve(pictures + 32768);
    PageWriter page(bytes);

    appendHead(page);
    // appendHead leaves the head element open so that the stylesheet can go inside it; the write
    // after this one closes it.
    page << SharePageStyle::styleBlock(rootFontSize(options.fontScale));
    page << "        </head>\n        <body>\n            <div class=\"page\">\n";
    if (options.includeAppPromo)
        appendPromoBanner(page, options);
    // These two calls must stay together and in this order: appendHeader ends by opening the meta
    // grid's section, and appendMetaGrid closes it.
    appendHeader(page, options);
    appendMetaGrid(page);
    if (options.includeIngredients && !ingredientSections.isEmpty())
        appendIngredients(page);
    if (options.includeInstructions && !instructions.isEmpty())
        appendInstructions(page, options);
    page << "            </div>\n        </body>\n        </html>\n";
    return bytes;
}

void RecipeShareViewModel::appendHead(PageWriter &page) const
{
    // Name and description are each written three times in the head, so they are escaped once
    // here. The head takes no options: the name, the description and the hero picture are written
    // here even when the body leaves them out.
    const QString escapedName = escapeHTML(name);
    const QString description = escapeHTML(metaDescription);
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n    <meta charset=\"utf-8\" />\n"
            "    <meta name=\"viewport\" content=\"width=device-width\">\n    <title>"
         << escapedName << " \u00B7 Savoro</title>\n    <meta name=\"description\" content=\"" << description
         << "\" />\n    <meta property=\"og:title\" content=\"" << escapedName
         << "\" />\n    <meta property=\"og:description\" content=\"" << description
         << "\" />\n    <meta property=\"og:type\" content=\"article\" />\n    <meta property=\"og:url\" content=\""
         << escapeHTML(metadata.shareURL) << "\" />";
    // The optional image lines follow the line before them with no break of their own,
    // as the page has always been written.
    if (heroImageDataURL)
        page << "            <meta property=\"og:image\" content=\"" << *heroImageDataURL << "\" />\n";
    page << "    <meta name=\"twitter:card\" content=\"summary_large_image\" />\n"
            "    <meta name=\"twitter:title\" content=\""
         << escapedName << "\" />\n    <meta name=\"twitter:description\" content=\"" << description << "\" />";
    if (heroImageDataURL)
        page << "            <meta name=\"twitter:image\" content=\"" << *heroImageDataURL << "\" />\n";
}

void RecipeShareViewModel::appendPromoBanner(PageWriter &page, const RecipeShareRenderOptions &options) const
{
    // This one value picks the opening tag, the call to action and the closing tag, so the three
    // cannot disagree.
    const bool linked = options.showAppLink && metadata.appStoreURL;
    page << "        ";
    if (linked)
        page << "<a class=\"promo-banner\" href=\"" << escapeHTML(*metadata.appStoreURL)
             << "\" target=\"_blank\" rel=\"noopener\">";
    else
        page << "<div class=\"promo-banner\" role=\"presentation\">";
    page << "\n            <div class=\"promo-head\">\n                ";
    // The address sits in single quotes because the style attribute around it already uses double
    // quotes.
    if (promoIconDataURL)
        page << "<div class=\"promo-icon\" role=\"presentation\" style=\"background-image: url('" << *promoIconDataURL
             << "');\"></div>";
    else
        page << "<div class=\"promo-icon promo-icon--fallback\" aria-hidden=\"true\">S</div>";
    page << "\n                <div class=\"promo-copy\">\n                    <p class=\"promo-title\">"
         << escapeHTML(RecipeShare::Promo::title()) << "</p>\n                    <p class=\"promo-subtitle\">"
         << escapeHTML(RecipeShare::Promo::subtitle()) << "</p>\n                </div>\n            </div>\n            ";
    // The whole banner is the link, so the call to action is a plain div: HTML does not allow one
    // link inside another.
    if (linked)
        page << "            <div class=\"promo-cta-row\">\n                <div class=\"promo-cta\">"
             << escapeHTML(RecipeShare::Promo::cta()) << "</div>\n            </div>";
    page << "\n        " << (linked ? "</a>" : "</div>");
}

void RecipeShareViewModel::appendHeader(PageWriter &page, const RecipeShareRenderOptions &options) const
{
    page << "                <header>\n";
    if (options.includeTitle)
        page << "                    <h1>" << escapeHTML(name) << "</h1>\n";
    // Tests the summary itself, not metaDescription, so the fallback sentence stays in the head
    // and never shows in the page body.
    if (options.includeSummary && summary)
        page << "                    <p>" << escapeHTML(*summary) << "</p>\n";
    if (options.includeHero && heroImageDataURL)
        page << "                    <img class=\"hero\" src=\"" << *heroImageDataURL << "\" alt=\"" << escapeHTML(name)
             << "\" />\n";
    page << "                </header>\n                <section class=\"meta-grid\">\n";
}

void RecipeShareViewModel::appendMetaGrid(PageWriter &page) const
{
    // Writes one card, or nothing when the recipe has no such value.
    const auto card = [&page](const QString &label, const std::optional<QString> &value) {
        if (!value)
            return;
        page << "            <div class=\"meta-card\">\n                <strong>" << escapeHTML(label)
             << "</strong>\n                <div>" << escapeHTML(*value) << "</div>\n            </div>";
    };
    card(RecipeShare::Meta::totalTime(), totalTimeText);
    card(RecipeShare::Meta::prepTime(), preparationTimeText);
    card(RecipeShare::Meta::cookTime(), cookingTimeText);
    card(RecipeShare::Meta::servings(), yield);
    // Closes the section that appendHeader opened, and so has to run even when no card was
    // written.
    page << "                </section>\n";
}

void RecipeShareViewModel::appendIngredients(PageWriter &page) const
{
    page << "                <section>\n                    <h2>" << escapeHTML(RecipeShare::Section::ingredients())
         << "</h2>\n";
    for (const IngredientSection &section : ingredientSections) {
        if (section.title)
            page << "                    <h3>" << escapeHTML(*section.title) << "</h3>\n";
        // A section without ingredients still shows its title, but gets no empty list.
        if (section.ingredients.isEmpty())
            continue;
        page << "                    <ul>\n";
        for (const IngredientSection::Ingredient &ingredient : section.ingredients)
            page << "                        <li>" << escapeHTML(ingredient.text) << "</li>\n";
        page << "                    </ul>\n";
    }
    page << "                </section>\n";
}

void RecipeShareViewModel::appendInstructions(PageWriter &page, const RecipeShareRenderOptions &options) const
{
    page << "                <section>\n                    <h2>" << escapeHTML(RecipeShare::Section::instructions())
         << "</h2>\n                    <ol class=\"instruction-list\">\n";
    // People read "Step 1, Step 2" over the steps alone; headings take no number.
    qint64 step = 0;
    // Headings are items of the same list, so the browser's own numbering would count them; the
    // stylesheet turns it off and the label carries the number. For heading, step, step, heading,
    // step the labels are 1, 2 and 3.
    for (const Instruction &instruction : instructions) {
        if (instruction.isSection) {
            page << "                        <li class=\"instruction-step\"><strong>" << escapeHTML(instruction.text)
                 << "</strong></li>\n";
            continue;
        }
        ++step;
        page << "                        <li class=\"instruction-step\">\n"
                "                            <div class=\"instruction-label\">"
             << escapeHTML(RecipeShare::Instruction::stepLabel(step)) << "</div>\n";
        // The alternative text uses the same number as the label above it, so step must already be
        // counted up here.
        if (options.includeInstructionImages && instruction.imageDataURL)
            page << "                            <img class=\"instruction-image\" src=\"" << *instruction.imageDataURL
                 << "\" alt=\"" << escapeHTML(RecipeShare::Instruction::imageAlt(step)) << "\" loading=\"lazy\" />\n";
        page << "                            <p>" << escapeHTML(instruction.text) << "</p>\n                        </li>\n";
    }
    page << "                    </ol>\n                </section>\n";
}
