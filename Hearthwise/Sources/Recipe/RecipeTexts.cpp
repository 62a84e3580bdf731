/*
 * Forwards each argument to the generated localization function for its text, so that QML can ask
 * for formatted strings; duration() goes to timeString() instead. The object keeps no state of its
 * own, so the calls are independent of each other and of their order.
 */
#include "Recipe/RecipeTexts.h"

#include "Localization/L10n.h"
#include "Utilities/DateComponents.h"

namespace Localized = L10n::Localizable;

QString RecipeTexts::step(int number) const
{
    return Localized::Recipe::step(number);
}

QString RecipeTexts::numberOfServings(const QString &yield) const
{
    return Localized::Recipe::numberOfServings(yield);
}

QString RecipeTexts::prepTime(const QString &duration) const
{
    return Localized::Recipe::prepTime(duration);
}

QString RecipeTexts::cookTime(const QString &duration) const
{
    return Localized::Recipe::cookTime(duration);
}

QString RecipeTexts::readyAt(const QString &time) const
{
    return Localized::Recipe::readyAt(time);
}

QString RecipeTexts::deleteConfirmTitle(const QString &name) const
{
    return Localized::RecipeList::DeleteRecipeConfirm::title(name);
}

QString RecipeTexts::duration(double seconds) const
{
    return timeString(seconds);
}
