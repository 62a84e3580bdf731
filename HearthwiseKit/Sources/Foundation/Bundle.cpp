/*
 * Holds the build's settings in a hash that main() fills once, on its first call.
 */
#include "Foundation/Bundle.h"

const Bundle &Bundle::main()
{
    static const Bundle bundle({
        {QStringLiteral("RecipeShareAPIBaseURL"), QStringLiteral(SAVORO_INFO_RECIPE_SHARE_API_BASE_URL)},
        {QStringLiteral("RecipeSharePublicBaseURL"), QStringLiteral(SAVORO_INFO_RECIPE_SHARE_PUBLIC_BASE_URL)},
    });
    return bundle;
}

std::optional<QString> Bundle::infoValue(const QString &key) const
{
    // A blank value counts as unset, like a missing key.
    const QString value = m_info.value(key).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}
