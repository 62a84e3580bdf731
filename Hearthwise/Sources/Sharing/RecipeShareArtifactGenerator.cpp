#include "Sharing/RecipeShareArtifactGenerator.h"

#include "Localization/L10n.h"
#include "Model/Recipe.h"
#include "Sharing/RecipeShareViewModel.h"

#include <QStringList>

namespace {

namespace RecipeShare = L10n::Localizable::RecipeShare;

// The step labels count steps only, as on the share page; headings take no number.
template <typename Step, typename Heading>
void forEachInstruction(const Recipe &recipe, Step step, Heading heading)
{
    qint64 number = 0;
    for (const Recipe::Instruction &instruction : recipe.instructions) {
        if (instruction.isSection)
            heading(instruction.text);
        else
            step(RecipeShare::Instruction::stepLabel(++number), instruction.text);
    }
}

QString footer(const RecipeShareRenderOptions &options, bool asMarkdown)
{
    QString text = RecipeShare::Footer::signature();
    if (!options.showAppLink)
        return text;
    const QString link = RecipeShareViewModel::appStoreLink();
    if (asMarkdown)
        text += QLatin1String("\n[") + RecipeShare::Footer::linkTitle() + QLatin1String("](") + link
                + QLatin1String(")");
    else
        text += QLatin1String("\n") + link;
    return text;
}

} // namespace

namespace RecipeShareArtifactGenerator {

QString markdown(const Recipe &recipe, const RecipeShareRenderOptions &options)
{
    QStringList blocks;
    if (options.includeTitle)
        blocks.append(QLatin1String("# ") + recipe.name);
    if (options.includeSummary && recipe.summary && !recipe.summary->isEmpty())
        blocks.append(*recipe.summary);
    if (options.includeIngredients && !recipe.ingredientSectionList.isEmpty()) {
        QStringList lines{QLatin1String("## ") + RecipeShare::Section::ingredients()};
        for (const Recipe::IngredientSection &section : recipe.ingredientSectionList) {
            if (section.title)
                lines.append(QLatin1String("### ") + *section.title);
            // Two trailing spaces: a hard line break in markdown.
            for (const Recipe::IngredientSection::Ingredient &ingredient : section.list)
                lines.append(QStringLiteral("\u2022 ") + ingredient.text + QLatin1String("  "));
        }
        blocks.append(lines.join(QLatin1Char('\n')));
    }
    if (options.includeInstructions && !recipe.instructions.isEmpty()) {
        QStringList parts{QLatin1String("## ") + RecipeShare::Section::instructions()};
        forEachInstruction(
            recipe,
            [&](const QString &label, const QString &text) {
                parts.append(QLatin1String("**") + label + QLatin1String("**  \n") + text);
            },
            [&](const QString &text) { parts.append(QLatin1String("### ") + text); });
        blocks.append(parts.join(QLatin1String("\n\n")));
    }
    if (options.includeAppPromo)
        blocks.append(footer(options, true));
    return blocks.join(QLatin1String("\n\n"));
}

QString plainText(const Recipe &recipe, const RecipeShareRenderOptions &options)
{
    QStringList blocks;
    if (options.includeTitle)
        blocks.append(recipe.name);
    if (options.includeSummary && recipe.summary) {
        const QString summary = recipe.summary->trimmed();
        if (!summary.isEmpty())
            blocks.append(summary);
    }
    if (options.includeIngredients && !recipe.ingredientSectionList.isEmpty()) {
        QStringList lines{RecipeShare::Section::ingredients()};
        for (const Recipe::IngredientSection &section : recipe.ingredientSectionList) {
            if (section.title)
                lines.append(*section.title);
            for (const Recipe::IngredientSection::Ingredient &ingredient : section.list)
                lines.append(QLatin1String("- ") + ingredient.text);
        }
        blocks.append(lines.join(QLatin1Char('\n')));
    }
    if (options.includeInstructions && !recipe.instructions.isEmpty()) {
        QStringList lines{RecipeShare::Section::instructions()};
        forEachInstruction(
            recipe, [&](const QString &label, const QString &text) { lines.append(label + QLatin1String(": ") + text); },
            [&](const QString &text) { lines.append(text); });
        blocks.append(lines.join(QLatin1Char('\n')));
    }
    if (options.includeAppPromo)
        blocks.append(footer(options, false));
    return blocks.join(QLatin1String("\n\n"));
}

} // namespace RecipeShareArtifactGenerator
