/*
 * Converts a placed widget to a JSON object and back, using the same keys both ways. Writing
 * stores what the instance holds, while reading refuses an object whose id or family does not
 * pass.
 */
#include "WidgetInstance.h"

#include "Coding/UuidText.h"

namespace Widgets {

QJsonObject WidgetInstance::toJson() const
{
    QJsonObject object{{QStringLiteral("id"), id}, {QStringLiteral("family"), QLatin1String(info(family).rawValue)}};
    // Without a category the key is left out; fromJson then gets an empty object for it and leaves
    // the configuration unset.
    if (const std::optional<Category> &category = configuration.category) {
        object.insert(QStringLiteral("category"), QJsonObject{
            {QStringLiteral("identifier"), category->identifier},
            {QStringLiteral("displayString"), category->displayString},
            {QStringLiteral("name"), category->name},
            {QStringLiteral("numberOfRecipes"), category->numberOfRecipes},
        });
    }
    return object;
}

std::optional<WidgetInstance> WidgetInstance::fromJson(const QJsonObject &object)
{
    const QString id = object.value(QStringLiteral("id")).toString();
    const std::optional<WidgetFamily> family = familyFromName(object.value(QStringLiteral("family")).toString());
    // The id is only checked here and then kept as the text that was read, in its own letter case.
    if (!UuidText::fromText(id) || !family)
        return std::nullopt;
    WidgetInstance instance{id, *family, {}};
    const QJsonObject category = object.value(QStringLiteral("category")).toObject();
    // The identifier alone decides whether there is a category; other values that are missing
    // become empty text or 0.
    if (category.value(QStringLiteral("identifier")).isString()) {
        instance.configuration.category = Category{
            category.value(QStringLiteral("identifier")).toString(),
            category.value(QStringLiteral("displayString")).toString(),
            std::nullopt,
            category.value(QStringLiteral("name")).toString(),
            category.value(QStringLiteral("numberOfRecipes")).toInteger(),
        };
    }
    return instance;
}

} // namespace Widgets
