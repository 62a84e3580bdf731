/*
 * Copies a draft into a recipe in one pass and loads nothing, leaving the picture links in the
 * result for the caller to fetch. Empty titles, summaries and yields become absent values. Steps,
 * groups and images keep their order, so an index means the same item before and after.
 */
#include "Data/Importer/RecipeMapper.h"

#include "Coding/ReferenceDate.h"

namespace {

[[nodiscard]] std::optional<QString> presentText(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

QList<Recipe::IngredientSection> sectionsOf(const RecipeDraft &draft)
{
    QList<Recipe::IngredientSection> sections;
    for (const RecipeDraft::IngredientGroup &group : draft.ingredientGroups) {
        QList<Recipe::IngredientSection::Ingredient> list;
        for (const QString &line : group.lines)
            list.append(Recipe::IngredientSection::Ingredient(line));
        sections.append(Recipe::IngredientSection(presentText(group.title), list));
    }
    return sections;
}

} // namespace

namespace RecipeMapper {

Mapped map(const RecipeDraft &draft, const QUrl &pageUrl)
{
    Mapped mapped;
    QList<Recipe::Instruction> instructions;
    for (const RecipeDraft::Step &step : draft.steps) {
        // Both lists grow by one for each step, section headings included, because
        // RecipeGateway::finish pairs them by index. Skipping a step without a picture would move
        // the later pictures onto the wrong instructions.
        instructions.append(Recipe::Instruction(step.isSection, std::nullopt, step.text));
        mapped.stepImageUrls.append(QUrl(step.imageUrl));
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QUrl video(draft.videoUrl);
    // A missing time is stored as 0, while a missing link or text is stored as nullopt.
    mapped.recipe = Recipe(QUuid::createUuid(), now, now,
        pageUrl.isValid() && !pageUrl.isEmpty() ? std::optional<QUrl>(pageUrl) : std::nullopt,
        video.isEmpty() ? std::nullopt : std::optional<QUrl>(video), draft.name, std::nullopt,
        presentText(draft.summary), draft.preparationTime.value_or(0), draft.cookingTime.value_or(0),
        presentText(draft.yield), sectionsOf(draft), instructions, {}, false, ReferenceDate::distantPast(), 0,
        std::nullopt);
    // The page's own total wins over the sum: it counts resting and waiting too.
    if (draft.totalTime)
        mapped.recipe.totalTime = *draft.totalTime;
    for (const RecipeDraft::Image &image : draft.images)
        mapped.imageCandidates.append(QUrl(image.url));
    if (!mapped.imageCandidates.isEmpty())
        mapped.imageUrl = mapped.imageCandidates.first();
    return mapped;
}

} // namespace RecipeMapper
