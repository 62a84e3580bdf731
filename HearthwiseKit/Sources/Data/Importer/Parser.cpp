#include "Data/Importer/Parser.h"

#include "Data/Importer/DraftNormalizer.h"
#include "Data/Importer/FastPageScan.h"
#include "Data/Importer/GenericRecipeCollector.h"
#include "Data/Importer/HRecipeCollector.h"
#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/JsonLdCollector.h"
#include "Data/Importer/MicrodataCollector.h"
#include "Data/Importer/NextDataCollector.h"
#include "Data/Importer/PageClasses.h"
#include "Data/Importer/PageMetadataCollector.h"
#include "Data/Importer/SiteRuleCollector.h"
#include "Data/Importer/TextNormalizer.h"


namespace {

void merge(std::optional<RecipeDraft> &found, std::optional<RecipeDraft> source)
{
    if (!source || source->isEmpty())
        return;
    if (!found) {
        found = std::move(source);
        return;
    }
    // Preparation and cooking from a trusted source make its total; a
    // weaker source's own total would only disagree with them.
    if (found->preparationTime && found->cookingTime)
        source->totalTime.reset();
    found->fillGapsFrom(*source);
}

qsizetype lineCount(const QList<RecipeDraft::IngredientGroup> &groups)
{
    qsizetype count = 0;
    for (const auto &group : groups)
        count += group.lines.size();
    return count;
}

// Structured data has no ingredient groups; recipe cards mark them. The
// card's grouping is used when it holds the same lines as the data, or when
// the data gave no ingredients at all.
void applyCardGroups(RecipeDraft &draft, QList<RecipeDraft::IngredientGroup> cardGroups)
{
    bool titled = false;
    for (auto &group : cardGroups) {
        group.title = TextNormalizer::clean(group.title);
        titled = titled || !group.title.isEmpty();
    }
    if (!titled)
        return;
    if (!draft.hasIngredients()) {
        draft.ingredientGroups = cardGroups;
        return;
    }
    if (lineCount(cardGroups) != lineCount(draft.ingredientGroups))
        return;
    QStringList lines;
    for (const auto &group : std::as_const(draft.ingredientGroups))
        lines += group.lines;
    qsizetype next = 0;
    for (auto &group : cardGroups) {
        const qsizetype size = group.lines.size();
        group.lines = lines.mid(next, size);
        next += size;
    }
    draft.ingredientGroups = cardGroups;
}

// Ingredients given as one long line: a page that dropped its list's markup
// when it wrote its data ("2 tbsp oil2 onions, chopped.3 cloves garlic").
bool hasGluedIngredients(const RecipeDraft &draft)
{
    constexpr qsizetype longestLine = 80;
    return lineCount(draft.ingredientGroups) == 1 && draft.ingredientGroups.first().lines.first().size() > longestLine;
}

bool isComplete(const std::optional<RecipeDraft> &draft)
{
    return draft && !draft->name.trimmed().isEmpty() && draft->hasIngredients() && !draft->steps.isEmpty()
        && !hasGluedIngredients(*draft);
}

// The class and id names the recipe-card rules find their elements by. A
// card's root is kept whole on the small page, so its paths relative to the
// root need nothing more; absolute paths ("//div[...]") and the paths of a card
// whose root is the page's body do.
QByteArrayList markersOf(const SiteRules &rules)
{
    QStringList xpaths;
    for (const SiteRules::Rule &card : rules.recipeCards()) {
        const QStringList paths{card.name, card.summary, card.ingredients, card.group, card.groupTitle,
            card.groupItems, card.steps, card.stepSections, card.yield, card.preparationTime, card.cookingTime,
            card.totalTime, card.image};
        const bool wholePage = card.card.isEmpty() || card.card.contains(QLatin1String("//body"))
            || card.card.contains(QLatin1String("//html"));
        xpaths << card.card;
        for (const QString &path : paths) {
            if (wholePage || path.startsWith(u'/') || path.startsWith(QLatin1String("(/")))
                xpaths << path;
        }
    }
    return FastPageScan::quotedNames(xpaths);
}

const QByteArrayList &cardMarkers(const SiteRules &rules, QByteArrayList &storage)
{
    static const QByteArrayList bundled = markersOf(SiteRules::bundled());
    if (&rules == &SiteRules::bundled())
        return bundled;
    storage = markersOf(rules);
    return storage;
}

} // namespace

Parser::Result Parser::parse(const QByteArray &html, const QUrl &pageUrl, const QByteArray &encoding) const
{
    if (std::optional<RecipeDraft> recipe = parseFast(html, pageUrl, encoding))
        return std::move(*recipe);
    return parseFull(html, pageUrl, encoding);
}

Parser::Result Parser::parseFull(const QByteArray &html, const QUrl &pageUrl, const QByteArray &encoding) const
{
    const HtmlDocument document = HtmlDocument::parse(html, encoding);
    return parse(document, pageUrl);
}

std::optional<RecipeDraft> Parser::parseFast(const QByteArray &html, const QUrl &pageUrl,
    const QByteArray &encoding) const
{
    // A site's rules read anywhere in its pages.
    if (m_rules.ruleFor(pageUrl.host()))
        return std::nullopt;
    QByteArrayList storage;
    std::optional<QByteArray> reduced = FastPageScan(cardMarkers(m_rules, storage)).reducedPage(html, encoding);
    if (!reduced)
        return std::nullopt;
    const HtmlDocument document = HtmlDocument::parse(*reduced, encoding);
    // The tree holds its own copy; a page of one huge script need not keep two.
    reduced.reset();
    if (!document.tooComplexReason().isEmpty() || document.root().isNull())
        return std::nullopt;
    // Only a complete recipe in the JSON-LD or the microdata leaves nothing
    // for the readers of the page's text, which the small page does not hold.
    if (!isComplete(JsonLdCollector::collect(document)) && !isComplete(MicrodataCollector::collect(document)))
        return std::nullopt;
    Result result = parse(document, pageUrl);
    if (auto *recipe = std::get_if<RecipeDraft>(&result))
        return std::move(*recipe);
    return std::nullopt;
}

Parser::Result Parser::parse(const HtmlDocument &document, const QUrl &pageUrl) const
{
    if (!document.tooComplexReason().isEmpty())
        return ImportError(ImportError::Kind::tooComplex,
            QStringLiteral("page too complex: ") + document.tooComplexReason());
    if (document.root().isNull())
        return ImportError(ImportError::Kind::unknown, QStringLiteral("no html root element"));
    std::optional<RecipeDraft> draft = collect(document, pageUrl);
    if (!draft)
        return ImportError(ImportError::Kind::noRecipe, QStringLiteral("no recipe data on the page"));
    RecipeDraft recipe = DraftNormalizer::normalized(std::move(*draft), pageUrl);
    if (const std::optional<QString> reason = rejection(recipe))
        return ImportError(ImportError::Kind::noRecipe, *reason);
    return recipe;
}

namespace {

// Whether a recipe card could still add something the data left out (a
// card's summary or video alone is not worth searching the page for).
bool mayGainFromCards(const std::optional<RecipeDraft> &draft)
{
    return !draft || draft->name.isEmpty() || !draft->hasIngredients() || draft->steps.isEmpty()
        || draft->yield.isEmpty() || draft->images.isEmpty()
        || !(draft->totalTime || (draft->preparationTime && draft->cookingTime));
}

// Letters and digits only, to compare texts whatever their spacing.
QString squeezed(const QStringList &lines)
{
    QString out;
    for (const QString &line : lines) {
        for (const QChar c : line) {
            if (c.isLetterOrNumber())
                out.append(c.toLower());
        }
    }
    return out;
}

// Where the data glued its ingredients into one line, the page's own lists
// (read by the generic reader) give the lines back when they hold the same
// words; its steps too (split from one text, they may hold what the page
// sets apart from them).
void unglueFromPage(RecipeDraft &draft, const HtmlDocument &document)
{
    const RecipeDraft page = GenericRecipeCollector::collect(document);
    QStringList pageIngredients;
    for (const auto &group : page.ingredientGroups)
        pageIngredients += group.lines;
    if (pageIngredients.size() >= 2
        && squeezed(draft.ingredientGroups.first().lines).contains(squeezed(pageIngredients)))
        draft.ingredientGroups = page.ingredientGroups;
    QStringList pageSteps;
    for (const auto &step : page.steps)
        pageSteps.append(step.text);
    QStringList dataSteps;
    for (const auto &step : std::as_const(draft.steps))
        dataSteps.append(step.text);
    if (pageSteps.size() >= 2 && squeezed(dataSteps).contains(squeezed(pageSteps)))
        draft.steps = page.steps;
}

bool lacksParts(const std::optional<RecipeDraft> &draft)
{
    return !draft || draft->name.isEmpty() || !draft->hasIngredients() || draft->steps.isEmpty();
}

// The reader of last resort: on a page with no recipe data it decides alone
// (and only a page with both parts is a recipe); otherwise it fills parts the
// data left empty. Its yield, times and picture count only on a page without
// data: where data left them out, the page's text rarely says them better.
void mergeGeneric(std::optional<RecipeDraft> &found, const HtmlDocument &document)
{
    RecipeDraft generic = GenericRecipeCollector::collect(document);
    if (found) {
        generic.images.clear();
        generic.yield.clear();
        generic.preparationTime.reset();
        generic.cookingTime.reset();
        generic.totalTime.reset();
        found->fillGapsFrom(generic);
    }
    else if (GenericRecipeCollector::isRecipe(generic))
        found = std::move(generic);
}

} // namespace

std::optional<RecipeDraft> Parser::collect(const HtmlDocument &document, const QUrl &pageUrl) const
{
    // Field by field, in order of trust: each source fills only what the
    // ones before it left empty. A known site's rules replace what they find
    // (a site has rules because its data is poor).
    std::optional<RecipeDraft> found;
    std::optional<RecipeDraft> jsonLd = JsonLdCollector::collect(document);
    std::optional<RecipeDraft> microdata = MicrodataCollector::collect(document);
    // Complete data is the site's own word on its recipe: its text is not
    // searched for what the data leaves out or says poorly (and the fast
    // path, which reads such a page without its text, gives the same recipe).
    const bool completeData = isComplete(jsonLd) || isComplete(microdata);
    merge(found, std::move(jsonLd));
    merge(found, NextDataCollector::collect(document));
    merge(found, std::move(microdata));
    const PageClasses classes = PageClasses::of(document);
    if (classes.contains(u"hrecipe") || classes.contains(u"h-recipe"))
        merge(found, HRecipeCollector::collect(document));
    if (mayGainFromCards(found))
        merge(found, SiteRuleCollector::collectCard(document, m_rules.recipeCards(), classes));
    if (const SiteRules::Rule *rule = m_rules.ruleFor(pageUrl.host())) {
        RecipeDraft bySite = SiteRuleCollector::collect(document, *rule);
        if (found)
            found->overrideWith(bySite);
        else if (!bySite.isEmpty())
            found = std::move(bySite);
    }
    if (found && hasGluedIngredients(*found))
        unglueFromPage(*found, document);
    if (lacksParts(found))
        mergeGeneric(found, document);
    if (!found)
        return std::nullopt;
    applyCardGroups(*found, SiteRuleCollector::cardGroups(document, m_rules.recipeCards(), classes));
    found->fillGapsFrom(PageMetadataCollector::collect(document));
    if (!completeData) {
        if (found->yield.isEmpty())
            found->yield = GenericRecipeCollector::labelledYield(document);
        found->name = GenericRecipeCollector::nameWithoutSite(document, found->name);
    }
    return found;
}

std::optional<QString> Parser::rejection(const RecipeDraft &draft)
{
    if (draft.name.isEmpty())
        return QStringLiteral("the recipe has no name");
    if (!draft.hasIngredients() && draft.steps.isEmpty())
        return QStringLiteral("the recipe has neither ingredients nor steps");
    return std::nullopt;
}
