#include "Model/ShareTTL.h"

#include "Coding/JsonWriter.h"
#include "Localization/L10n.h"
#include "Model/RawValueLookup.h"

QList<ShareTTL> ShareTTL::allCases()
{
    return {day, week, month};
}

std::optional<ShareTTL> ShareTTL::fromRawValue(const QString &rawValue)
{
    return RawValueLookup::find<ShareTTL>(rawValue);
}

QString ShareTTL::rawValue() const
{
    switch (m_value) {
    case day: return QStringLiteral("day");
    case week: return QStringLiteral("week");
    case month: return QStringLiteral("month");
    }
    return QString();
}

QString ShareTTL::title() const
{
    switch (m_value) {
    case day: return L10n::Localizable::RecipeShare::Ttl::day();
    case week: return L10n::Localizable::RecipeShare::Ttl::week();
    case month: return L10n::Localizable::RecipeShare::Ttl::month();
    }
    return QString();
}

void ShareTTL::encode(JsonWriter &writer) const
{
    writer.writeString(rawValue());
}

ShareTTL ShareTTL::decode(const JsonReader &reader)
{
    return RawValueLookup::decode<ShareTTL>(reader, day);
}
