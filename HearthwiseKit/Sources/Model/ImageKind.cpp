/*
 * Ties each picture kind to its raw text: encode() writes what rawValue() yields, while
 * fromRawValue() and decode() share the RawValueLookup helpers.
 */
#include "Model/ImageKind.h"

#include "Coding/JsonWriter.h"
#include "Model/RawValueLookup.h"

QList<ImageKind> ImageKind::allCases()
{
    return {thumbnail, ingredient, instruction};
}

std::optional<ImageKind> ImageKind::fromRawValue(const QString &rawValue)
{
    return RawValueLookup::find<ImageKind>(rawValue);
}

QString ImageKind::rawValue() const
{
    switch (m_value) {
    case thumbnail: return QStringLiteral("thumbnail");
    case ingredient: return QStringLiteral("ingredient");
    case instruction: return QStringLiteral("instruction");
    }
    // Reached only when m_value is none of the enumerators; the text is then empty.
    return QString();
}

void ImageKind::encode(JsonWriter &writer) const
{
    writer.writeString(rawValue());
}

ImageKind ImageKind::decode(const JsonReader &reader)
{
    return RawValueLookup::decode<ImageKind>(reader, thumbnail);
}
