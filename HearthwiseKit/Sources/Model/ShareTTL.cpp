/*
 * Maps each share lifetime to its localised option text, with an empty string for a value outside
 * the three cases.
 */
#include "Model/ShareTTL.h"

#include "Localization/L10n.h"

QString ShareTTL::title() const
{
    switch (value()) {
    case day: return L10n::Localizable::RecipeShare::Ttl::day();
    case week: return L10n::Localizable::RecipeShare::Ttl::week();
    case month: return L10n::Localizable::RecipeShare::Ttl::month();
    }
    return QString();
}
