#pragma once

#include <QString>

#include <optional>

class JsonWriter;
class RecipeCategory;

// One category the widget's configuration can choose: its identifier is the category's
// upper-case UUID text, what the user reads is its display string.
struct Category
{
    QString identifier;
    QString displayString;
    std::optional<QString> pronunciationHint;
    QString name;
    qint64 numberOfRecipes = 0;

    // The option for a stored or static category: its id, its name as the display
    // string and as the name, and its recipe count.
    static Category intentCategory(const RecipeCategory &category);

    void encode(JsonWriter &writer) const;
    bool operator==(const Category &other) const = default;
};
