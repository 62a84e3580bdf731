/*
 * Looks through the page's JSON-LD scripts for a recipe: each script goes through JsonRepair, then
 * SchemaRecipeReader finds the recipes in it and reads them one by one. The first draft that holds
 * something ends the search.
 */
#include "Data/Importer/JsonLdCollector.h"

#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/JsonRepair.h"
#include "Data/Importer/SchemaRecipeReader.h"

#include <QJsonArray>
#include <QJsonObject>

namespace JsonLdCollector {

[[nodiscard]] std::optional<RecipeDraft> collect(const HtmlDocument &document)
{
    // Servers vary the case and add parameters ("application/ld+json; charset=utf-8").
    const QList<HtmlDocument::Node> scripts = document.select(QStringLiteral(
        "//script[contains(translate(@type, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', "
        "'abcdefghijklmnopqrstuvwxyz'), 'ld+json')]"));
    for (const HtmlDocument::Node &script : scripts) {
        const std::optional<QJsonDocument> json = JsonRepair::parse(script.rawText());
        // One unreadable script must not cost the page its recipe, which may sit in a later
        // script.
        if (!json)
            continue;
        const QJsonValue root = json->isArray() ? QJsonValue(json->array()) : QJsonValue(json->object());
        const QList<QJsonObject> recipes = SchemaRecipeReader::findRecipes(root);
        for (const QJsonObject &recipe : recipes) {
            RecipeDraft draft = SchemaRecipeReader::read(recipe);
            // An empty draft is passed over, so a bare recipe entry does not hide a fuller one
            // after it.
            if (!draft.isEmpty())
                return draft;
        }
    }
    return std::nullopt;
}

} // namespace JsonLdCollector
