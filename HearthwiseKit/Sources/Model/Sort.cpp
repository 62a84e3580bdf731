/*
 * Gives each sort kind its store attribute and menu text, and codes a whole order as a JSON
 * object. The raw value, the sort key and the displayed text are separate vocabularies: openCount
 * is coded as "open_count", ordered by "openCount" and shown with the usage text.
 */
#include "Model/Sort.h"

#include "Coding/JsonReader.h"
#include "Coding/JsonWriter.h"
#include "Localization/L10n.h"

QString Sort::Kind::sortKey() const
{
    // Without a default branch, compilers that check enum switches can point out a newly added
    // kind that has no key.
    switch (value()) {
    case name: return QStringLiteral("name");
    case created: return QStringLiteral("created");
    case openCount: return QStringLiteral("openCount");
    case cookingTime: return QStringLiteral("cookingTime");
    case opened: return QStringLiteral("opened");
    }
    return QString();
}

QString Sort::Kind::displayName() const
{
    switch (value()) {
    case name: return L10n::Localizable::RecipeList::Sort::name();
    case created: return L10n::Localizable::RecipeList::Sort::dateAdded();
    case openCount: return L10n::Localizable::RecipeList::Sort::usage();
    case cookingTime: return L10n::Localizable::RecipeList::Sort::cookTime();
    case opened: return L10n::Localizable::RecipeList::Sort::dateOpened();
    }
    return QString();
}

void Sort::encode(JsonWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("kind"));
    kind.encode(writer);
    writer.key(QStringLiteral("ascending")).writeBool(ascending);
    writer.endObject();
}

Sort Sort::decode(const JsonReader &reader)
{
    const Kind kind = Kind::decode(reader[QStringLiteral("kind")]);
    return Sort(kind, reader[QStringLiteral("ascending")].toBool());
}
