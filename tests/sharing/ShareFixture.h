#pragma once

#include "Model/Recipe.h"

#include <QByteArray>
#include <QUuid>

// Recipes for the share page and text forms.
namespace ShareFixture {

// Bytes that start like the picture kinds; the page never decodes them.
inline QByteArray jpegBytes(char tag) { return QByteArray("\xFF\xD8\xFF\xE0JFIF-") + tag; }
inline QByteArray pngBytes(char tag) { return QByteArray("\x89PNG\r\n\x1A\nIHDR-") + tag; }

// Two ingredient sections (one untitled), steps under two headings with pictures,
// emoji, markdown characters, and a name whose quote carries a combining mark.
inline Recipe fullRecipe()
{
    Recipe recipe;
    recipe.id = QUuid(QStringLiteral("{6f1c2e5a-0b7d-4c3e-9a21-3d5e8f7a9b10}"));
    recipe.name = QStringLiteral("Nonna's \"\u0301Tomato\" Soup & <Bread> \U0001F345");
    recipe.summary = QStringLiteral("  A *warm* soup for cold days \u2014 with bread.\n");
    recipe.thumbnailData = jpegBytes('H');
    recipe.preparationTime = 15 * 60;
    recipe.cookingTime = 90 * 60;
    recipe.totalTime = Recipe::totalTimeOf(recipe.preparationTime, recipe.cookingTime);
    recipe.yield = QStringLiteral("4");
    recipe.ingredientSectionList = {
        Recipe::IngredientSection(std::nullopt, {Recipe::IngredientSection::Ingredient(QStringLiteral("Tomatoes - 1 kg")),
                                                 Recipe::IngredientSection::Ingredient(QStringLiteral("Salt & pepper"))}),
        Recipe::IngredientSection(QStringLiteral("For the bread \U0001F956"),
                                  {Recipe::IngredientSection::Ingredient(QStringLiteral("Flour - 500 g"))}),
    };
    recipe.instructions = {
        Recipe::Instruction(true, std::nullopt, QStringLiteral("Soup")),
        Recipe::Instruction(false, jpegBytes('1'), QStringLiteral("Chop the tomatoes <finely>.")),
        Recipe::Instruction(false, std::nullopt, QStringLiteral("Simmer for 1 hour \U0001F525")),
        Recipe::Instruction(true, std::nullopt, QStringLiteral("Bread")),
        Recipe::Instruction(false, pngBytes('2'), QStringLiteral("Bake at 220 \u00B0C.")),
    };
    return recipe;
}

} // namespace ShareFixture
