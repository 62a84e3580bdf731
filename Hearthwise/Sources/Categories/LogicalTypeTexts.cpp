/*
 * Maps a raw logical type to localized text, once as a title and once as a description for the
 * category picker. Both switches cover the same raw values, so a new type needs a case in each.
 */
#include "Categories/LogicalTypeTexts.h"

#include "Localization/L10n.h"

namespace {
const QString unknown = QStringLiteral("unknown");
}

QString LogicalTypeTexts::title(quint64 rawValue)
{
    namespace Misc = L10n::Localizable::Misc::LogicalType;
    switch (rawValue) {
    case 0: return Misc::not_();
    case 1: return Misc::and_();
    case 2: return Misc::or_();
    default: return unknown;
    }
}

QString LogicalTypeTexts::categoryPickerDescription(quint64 rawValue)
{
    namespace Description = L10n::Localizable::AddRecipeCategory::CategoryPicker::CompoundTypeDescription;
    switch (rawValue) {
    case 0: return Description::not_();
    case 1: return Description::and_();
    case 2: return Description::or_();
    default: return unknown;
    }
}
