/*
 * Turns a recipe category into the option value the widget offers, and writes such a value as one
 * JSON object.
 */
#include "Category.h"

#include "Coding/JsonWriter.h"
#include "Coding/UuidText.h"
#include "Model/RecipeCategory.h"

Category Category::intentCategory(const RecipeCategory &category)
{
    return Category{UuidText::toText(category.id), category.name, std::nullopt, category.name,
        category.numberOfRecipes};
}

void Category::encode(JsonWriter &writer) const
{
    // The pronunciation hint is not written, so a hint would be lost on the way through JSON;
    // intentCategory never sets one.
    writer.beginObject();
    writer.key(QStringLiteral("identifier")).writeString(identifier);
    writer.key(QStringLiteral("displayString")).writeString(displayString);
    writer.key(QStringLiteral("name")).writeString(name);
    writer.key(QStringLiteral("numberOfRecipes")).writeInt(numberOfRecipes);
    writer.endObject();
}
