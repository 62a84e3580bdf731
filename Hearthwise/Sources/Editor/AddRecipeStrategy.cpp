/*
 * Reads the strategy's variant back as an analytics word or as the recipe it carries.
 */
#include "AddRecipeStrategy.h"

QString AddRecipeStrategy::identifier() const
{
    struct Names {
        QString operator()(const New &) const { return QStringLiteral("new"); }
        QString operator()(const Url &) const { return QStringLiteral("url"); }
        QString operator()(const Edit &) const { return QStringLiteral("edit"); }
        QString operator()(const Discover &) const { return QStringLiteral("discover"); }
    };
    // std::visit needs an overload for each alternative, so a new strategy does not compile until
    // Names covers it.
    return std::visit(Names{}, value);
}

std::optional<Recipe> AddRecipeStrategy::recipe() const
{
    if (const auto *edit = std::get_if<Edit>(&value))
        return edit->recipe;
    if (const auto *discover = std::get_if<Discover>(&value))
        return discover->recipe;
    return std::nullopt;
}
