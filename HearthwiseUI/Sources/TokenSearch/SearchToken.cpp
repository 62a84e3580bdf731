/*
 * Converts search tokens to and from JSON and QML maps, and defines when two tokens count as the
 * same. Both forms write the kind as its raw string, and a QML map is read back through the JSON
 * decoder, so the two share one set of checks.
 */
#include "TokenSearch/SearchToken.h"

#include "Coding/JsonReader.h"
#include "Coding/JsonWriter.h"

#include <QHashFunctions>
#include <QJsonObject>

QString SearchToken::rawValue(Kind kind)
{
    return kind == Kind::ingredient ? QStringLiteral("ingredient") : QStringLiteral("category");
}

// Must stay the inverse of rawValue, or tokens written by encode and toVariantMap could not be
// read back.
std::optional<SearchToken::Kind> SearchToken::kindFromRawValue(const QString &rawValue)
{
    if (rawValue == QLatin1String("category"))
        return Kind::category;
    if (rawValue == QLatin1String("ingredient"))
        return Kind::ingredient;
    return std::nullopt;
}

QString SearchToken::systemImage() const
{
    return kind == Kind::ingredient ? QStringLiteral("fork.knife") : QStringLiteral("tag");
}

void SearchToken::encode(JsonWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("text")).writeString(text);
    writer.key(QStringLiteral("kind")).writeString(kindRawValue());
    writer.endObject();
}

SearchToken SearchToken::decode(const JsonReader &reader)
{
    SearchToken token;
    token.text = reader[QStringLiteral("text")].toString();
    const JsonReader kind = reader[QStringLiteral("kind")];
    const QString raw = kind.toString();
    // Checked before the kind is interpreted, so a missing or mistyped key keeps its own error
    // instead of being reported as an unknown kind. The token returned after a failure is only
    // partly filled; callers must test the reader, as fromVariant does.
    if (reader.failed())
        return token;
    if (const std::optional<Kind> parsed = kindFromRawValue(raw))
        token.kind = *parsed;
    else
        kind.fail(CodingError::Kind::dataCorrupted, QStringLiteral("Cannot initialize Kind from invalid String value ") + raw);
    return token;
}

QVariantMap SearchToken::toVariantMap() const
{
    return {{QStringLiteral("text"), text},
            {QStringLiteral("kind"), kindRawValue()},
            {QStringLiteral("id"), id()},
            {QStringLiteral("systemImage"), systemImage()}};
}

std::optional<SearchToken> SearchToken::fromVariant(const QVariant &value)
{
    // A value that already holds exactly a SearchToken skips decoding. Anything else is read as a
    // map, and a value that is no map gives an empty one, which fails for its missing keys.
    if (value.canConvert<SearchToken>() && value.metaType() == QMetaType::fromType<SearchToken>())
        return value.value<SearchToken>();
    const JsonReader reader(QJsonValue(QJsonObject::fromVariantMap(value.toMap())));
    const SearchToken token = decode(reader);
    if (reader.failed())
        return std::nullopt;
    return token;
}

bool operator==(const SearchToken &a, const SearchToken &b)
{
    // The plain comparison comes first to spare normalising identical texts. An "é" stored as one
    // code point equals "e" followed by a combining accent.
    return a.kind == b.kind
           && (a.text == b.text || a.text.normalized(QString::NormalizationForm_C) == b.text.normalized(QString::NormalizationForm_C));
}

size_t qHash(const SearchToken &token, size_t seed)
{
    // Hashes the normalised text because equal tokens must have equal hashes; otherwise QSet and
    // QHash could miss them.
    return qHashMulti(seed, token.text.normalized(QString::NormalizationForm_C), token.kindRawValue());
}
