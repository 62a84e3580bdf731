/*
 * Splits categories into sections for the widget's configuration and carries them through JSON and
 * back. The static ids decide the section, Category supplies each option and its JSON object, and
 * fromJson rebuilds the same structure. Reading insists on the sections array and on each
 * category's identifier, and fills in defaults for the rest.
 */
#include "CategoryOptionsCollection.h"

#include "Coding/JsonWriter.h"
#include "Localization/L10n.h"
#include "Model/RecipeCategory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

CategoryOptionsCollection CategoryOptionsCollection::fromCategories(const QList<RecipeCategory> &delivered)
{
    // Membership goes by id alone, so a static category delivered with another name still lands in
    // the untitled section, under the delivered name and count.
    QSet<QUuid> staticIds;
    for (const RecipeCategory &category : RecipeCategory::staticCategories())
        staticIds.insert(category.id);

    Section statics;
    Section others{L10n::Localizable::Recipe::categories(), {}};
    // Nothing is added or merged: a category delivered twice appears twice, and a static one that
    // was not delivered stays out. Delivering A, static S, B gives the sections [S] and [A, B].
    for (const RecipeCategory &category : delivered)
        (staticIds.contains(category.id) ? statics : others).categories.append(Category::intentCategory(category));
    return CategoryOptionsCollection{{statics, others}};
}

QByteArray CategoryOptionsCollection::json() const
{
    JsonWriter writer;
    writer.beginObject();
    writer.key(QStringLiteral("sections")).beginArray();
    for (const Section &section : sections) {
        writer.beginObject();
        writer.key(QStringLiteral("title"));
        // A missing title is written as null, which fromJson reads back as no title because it is
        // not a string.
        if (section.title)
            writer.writeString(*section.title);
        else
            writer.writeNull();
        writer.key(QStringLiteral("categories")).beginArray();
        for (const Category &category : section.categories)
            category.encode(writer);
        writer.endArray();
        writer.endObject();
    }
    writer.endArray();
    writer.endObject();
    return writer.json();
}

std::optional<CategoryOptionsCollection> CategoryOptionsCollection::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // After a parse error the document is null and its object empty, so this lookup just gives an
    // undefined value and the error can be checked afterwards.
    const QJsonValue sections = document.object().value(QStringLiteral("sections"));
    if (error.error != QJsonParseError::NoError || !sections.isArray())
        return std::nullopt;
    CategoryOptionsCollection collection;
    for (const QJsonValue &sectionValue : sections.toArray()) {
        const QJsonObject object = sectionValue.toObject();
        Section section;
        if (object.value(QStringLiteral("title")).isString())
            section.title = object.value(QStringLiteral("title")).toString();
        for (const QJsonValue &categoryValue : object.value(QStringLiteral("categories")).toArray()) {
            const QJsonObject category = categoryValue.toObject();
            // One category without a string identifier rejects the whole document, because
            // resolving a choice compares identifiers. A missing name or display string becomes
            // empty text, and a missing count becomes 0.
            if (!category.value(QStringLiteral("identifier")).isString())
                return std::nullopt;
            section.categories.append(Category{category.value(QStringLiteral("identifier")).toString(),
                category.value(QStringLiteral("displayString")).toString(), std::nullopt,
                category.value(QStringLiteral("name")).toString(),
                category.value(QStringLiteral("numberOfRecipes")).toInteger()});
        }
        collection.sections.append(section);
    }
    return collection;
}
