#include "Data/Importer/Parser.h"

#include "Localization/L10n.h"

// Kept apart from the parser's stages so that they build without the kit's
// localised texts (the fuzzer builds them alone).
QString Parser::Error::localizedDescription() const
{
    return L10n::text(QStringLiteral("Localizable"), QStringLiteral("Parser.Error.unusualRecipeStructure"));
}
