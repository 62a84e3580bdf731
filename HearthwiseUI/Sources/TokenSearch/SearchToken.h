#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

class JsonReader;
class JsonWriter;

// A filter shown as a token in the search field beside the free text: a
// category (by its name) or an ingredient text. Two tokens are equal when their
// texts are canonically equivalent and their kinds are the same.
struct SearchToken
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString kind READ kindRawValue)
    Q_PROPERTY(QString id READ id)

public:
    enum class Kind { category, ingredient };

    QString text;
    Kind kind = Kind::category;

    static QString rawValue(Kind kind);
    // Exact, case-sensitive: "category" or "ingredient".
    [[nodiscard]] static std::optional<Kind> kindFromRawValue(const QString &rawValue);

    QString kindRawValue() const { return rawValue(kind); }
    // The text followed directly by the kind's raw value ("Soupscategory").
    QString id() const { return text + kindRawValue(); }
    // The symbol shown on the token: "tag" for a category, "fork.knife" for an ingredient.
    QString systemImage() const;

    // The coded form {"text", "kind"}. Decoding fails when a key is missing or of
    // another type (key not found, type mismatch) or the kind is unknown (data
    // corrupted).
    void encode(JsonWriter &writer) const;
    static SearchToken decode(const JsonReader &reader);

    // QML's form: a map with "text" and "kind" (and "id", "systemImage" when written).
    QVariantMap toVariantMap() const;
    [[nodiscard]] static std::optional<SearchToken> fromVariant(const QVariant &value);

    friend bool operator==(const SearchToken &a, const SearchToken &b);
};

size_t qHash(const SearchToken &token, size_t seed = 0);

Q_DECLARE_METATYPE(SearchToken)
