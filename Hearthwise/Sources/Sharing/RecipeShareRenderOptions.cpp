/*
 * Turns the share options into a JSON object and back. Two tables pair each flag's key with its
 * member, and writing and reading walk the same tables, so a flag missing from them would be
 * neither stored nor restored. The font scale, the one number among the flags, is handled apart
 * from the tables. Reading starts from a default record and overwrites only the members the data
 * holds in the right type.
 */
#include "Sharing/RecipeShareRenderOptions.h"

#include "Coding/JsonWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// The flags in declaration order, with the member that holds each.
struct Flag
{
    const char *key;
    bool RecipeShareRenderOptions::*member;
};

constexpr Flag leadingFlags[] = {
    {"includeTitle", &RecipeShareRenderOptions::includeTitle},
    {"includeHero", &RecipeShareRenderOptions::includeHero},
    {"includeSummary", &RecipeShareRenderOptions::includeSummary},
    {"includeIngredients", &RecipeShareRenderOptions::includeIngredients},
    {"includeInstructions", &RecipeShareRenderOptions::includeInstructions},
    {"includeInstructionImages", &RecipeShareRenderOptions::includeInstructionImages},
};
// The flags are split in two around this key so that toJson can write the scale in its declared
// place between them.
constexpr const char *fontScaleKey = "fontScale";
constexpr Flag trailingFlags[] = {
    {"includeAppPromo", &RecipeShareRenderOptions::includeAppPromo},
    {"showAppLink", &RecipeShareRenderOptions::showAppLink},
};

} // namespace

const RecipeShareRenderOptions &RecipeShareRenderOptions::default_()
{
    static const RecipeShareRenderOptions options;
    return options;
}

QString RecipeShareRenderOptions::storageKey()
{
    return QStringLiteral("RecipeSharePreview.options");
}

QByteArray RecipeShareRenderOptions::toJson() const
{
    JsonWriter writer;
    writer.beginObject();
    for (const Flag &flag : leadingFlags)
        writer.key(QLatin1String(flag.key)).writeBool(this->*flag.member);
    writer.key(QLatin1String(fontScaleKey)).writeDouble(fontScale);
    for (const Flag &flag : trailingFlags)
        writer.key(QLatin1String(flag.key)).writeBool(this->*flag.member);
    writer.endObject();
    // A scale that is not finite cannot be written as JSON: store the natural size.
    if (writer.failed()) {
        // The default scale of 1.0 is finite, so the copy can be written and the recursion ends
        // after one step.
        RecipeShareRenderOptions finite = *this;
        finite.fontScale = default_().fontScale;
        return finite.toJson();
    }
    return writer.json();
}

std::optional<RecipeShareRenderOptions> RecipeShareRenderOptions::fromJson(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    RecipeShareRenderOptions options;
    // The lambda is generic because arrays of six and of two flags are different types.
    const auto readFlags = [&](const auto &flags) {
        for (const Flag &flag : flags) {
            const QJsonValue value = object.value(QLatin1String(flag.key));
            // Only true and false count: a stored 1 or "true" leaves the default.
            if (value.isBool())
                options.*flag.member = value.toBool();
        }
    };
    readFlags(leadingFlags);
    readFlags(trailingFlags);
    const QJsonValue scale = object.value(QLatin1String(fontScaleKey));
    // JSON has a single number type, so a stored 1 is read as well as 1.0.
    if (scale.isDouble())
        options.fontScale = scale.toDouble();
    return options;
}
