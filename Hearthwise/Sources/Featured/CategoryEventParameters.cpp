/*
 * Builds the parameter maps sent with category events. described() starts from named() and adds
 * the look and the smart settings, so both share the same basic keys.
 */
#include "Featured/CategoryEventParameters.h"

namespace CategoryEventParameters {

QVariantMap named(const RecipeCategory &category)
{
    return {
        {QStringLiteral("from"), QStringLiteral("main")},
        {QStringLiteral("id"), category.id},
        {QStringLiteral("name"), category.name},
    };
}

QVariantMap described(const RecipeCategory &category)
{
    QVariantMap parameters = named(category);
    // A colour of 0x00FF7F becomes "FF7F".
    parameters.insert(QStringLiteral("color"), QString::number(category.colorHex, 16).toUpper());
    parameters.insert(QStringLiteral("image"), category.image.toJSON());
    parameters.insert(QStringLiteral("is_smart"), category.smartType.has_value());
    // This key is left out when there are no rules, whatever is_smart says, since that flag comes
    // from smartType.
    if (category.smartPredicate)
        parameters.insert(QStringLiteral("smart_predicate"), category.smartPredicate->toJSON());
    return parameters;
}

} // namespace CategoryEventParameters
