#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

class JsonReader;
class JsonWriter;

// The kind of a picture the store keeps for a recipe; coded as its raw value.
class ImageKind
{
public:
    enum Value { thumbnail, ingredient, instruction };

    constexpr ImageKind(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }
    constexpr operator Value() const { return m_value; }

    static QList<ImageKind> allCases();
    // Exact, case-sensitive: "Thumbnail" is nothing.
    static std::optional<ImageKind> fromRawValue(const QString &rawValue);
    QString rawValue() const; // "thumbnail", "ingredient", "instruction"

    void encode(JsonWriter &writer) const;
    // Any other text fails as dataCorrupted.
    static ImageKind decode(const JsonReader &reader);

private:
    Value m_value;
};

inline size_t qHash(ImageKind kind, size_t seed = 0)
{
    return qHash(kind.rawValue(), seed);
}
