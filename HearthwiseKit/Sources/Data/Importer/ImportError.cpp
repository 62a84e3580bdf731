/*
 * Turns the kind of a failed import into the sentence shown to the user. A page without a recipe
 * takes its text from the parser's error, built from the stored detail; the other kinds have fixed
 * texts that leave the detail out.
 */
#include "Data/Importer/ImportError.h"

#include "Data/Importer/Parser.h"

QString ImportError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::noRecipe:
        return Parser::Error(m_detail).localizedDescription();
    case Kind::unknown:
        return QStringLiteral("unknown");
    case Kind::unsupportedUrl:
        return QStringLiteral("Only web addresses that start with http:// or https:// can be imported.");
    case Kind::network:
        return QStringLiteral("The page could not be loaded. Check the address and your connection.");
    case Kind::timedOut:
        return QStringLiteral("The page took too long to load.");
    case Kind::tooLarge:
        return QStringLiteral("The page is too large to import.");
    case Kind::tooComplex:
        return QStringLiteral("The page is too complex to import.");
    case Kind::notHtml:
        return QStringLiteral("The address does not lead to a web page.");
    case Kind::unreadableText:
        return QStringLiteral("The page's text could not be read.");
    }
    // Reached only when m_kind holds a value outside the enumeration, as every case above returns.
    return QStringLiteral("unknown");
}
