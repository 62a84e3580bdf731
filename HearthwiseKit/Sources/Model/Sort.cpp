#include "Model/Sort.h"

#include "Coding/JsonReader.h"
#include "Coding/JsonWriter.h"
#include "Localization/L10n.h"
#include "Model/RawValueLookup.h"

QList<Sort::Kind> Sort::Kind::allCases()
{
    return {name, created, openCount, cookingTime, opened};
}

std::optional<Sort::Kind> Sort::Kind::fromRawValue(const QString &rawValue)
{
    return RawValueLookup::find<Kind>(rawValue);
}

QString Sort::Kind::rawValue() const
{
    switch (m_value) {
    case name: return QStringLiteral("name");
    case created: return QStringLiteral("created");
    case openCount: return QStringLiteral("open_count");
    case cookingTime: return QStringLiteral("cooking_time");
    case opened: return QStringLiteral("opened");
    }
    return QString();
}

QString Sort::Kind::sortKey() const
{
    switch (m_value) {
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
    switch (m_value) {
    case name: return L10n::Localizable::RecipeList::Sort::name();
    case created: return L10n::Localizable::RecipeList::Sort::dateAdded();
    case openCount: return L10n::Localizable::RecipeList::Sort::usage();
    case cookingTime: return L10n::Localizable::RecipeList::Sort::cookTime();
    case opened: return L10n::Localizable::RecipeList::Sort::dateOpened();
    }
    return QString();
}

void Sort::Kind::encode(JsonWriter &writer) const
{
    writer.writeString(rawValue());
}

Sort::Kind Sort::Kind::decode(const JsonReader &reader)
{
    return RawValueLookup::decode<Kind>(reader, name);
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
