/*
 * Builds the possible outcomes of a category parameter, picks one for a chosen identifier, and
 * prints it as JSON. The constructor from an outcome is private, so the factories below decide
 * which payload goes with which outcome, and json relies on that pairing when it chooses the field
 * to write. resolve itself yields only success, needsValue or unsupported.
 */
#include "CategoryResolutionResult.h"

#include "CategoryOptionsCollection.h"
#include "Coding/JsonWriter.h"

#include <array>

CategoryResolutionResult CategoryResolutionResult::success(const Category &resolvedCategory)
{
    // A success is given its category here, which json needs: it dereferences m_category for this
    // outcome without a check.
    CategoryResolutionResult result(Outcome::success);
    result.m_category = resolvedCategory;
    return result;
}

CategoryResolutionResult CategoryResolutionResult::disambiguation(const QList<Category> &categoriesToDisambiguate)
{
    // The list is taken as given, so an empty or one-element list still counts as a
    // disambiguation.
    CategoryResolutionResult result(Outcome::disambiguation);
    result.m_categories = categoriesToDisambiguate;
    return result;
}

CategoryResolutionResult CategoryResolutionResult::confirmationRequired(const std::optional<Category> &categoryToConfirm)
{
    CategoryResolutionResult result(Outcome::confirmationRequired);
    result.m_category = categoryToConfirm;
    return result;
}

CategoryResolutionResult CategoryResolutionResult::needsValue()
{
    return CategoryResolutionResult(Outcome::needsValue);
}

CategoryResolutionResult CategoryResolutionResult::notRequired()
{
    return CategoryResolutionResult(Outcome::notRequired);
}

CategoryResolutionResult CategoryResolutionResult::unsupported()
{
    return CategoryResolutionResult(Outcome::unsupported);
}

CategoryResolutionResult CategoryResolutionResult::resolve(const std::optional<QString> &identifier,
                                                           const CategoryOptionsCollection &options)
{
    // An empty identifier is treated like an absent one before the search starts, so an option
    // whose own identifier is empty can never be chosen.
    if (!identifier || identifier->isEmpty())
        return needsValue();
    // Identifiers compare as the text they are: a lower-case or braced form of a
    // category's UUID names no option.
    for (const CategoryOptionsCollection::Section &section : options.sections) {
        for (const Category &option : section.categories) {
            // The first match in section order wins if an identifier occurs twice.
            if (option.identifier == *identifier)
                return success(option);
        }
    }
    return unsupported();
}

QByteArray CategoryResolutionResult::json() const
{
    // Indexed by the outcome's numeric value, so the names must stay in the order of the enum:
    // needsValue is 3 and picks the fourth name. An outcome added without a name makes at() throw
    // instead of reading past the table.
    static constexpr std::array<const char *, 6> outcomeNames{"success", "disambiguation", "confirmationRequired",
                                                              "needsValue", "notRequired", "unsupported"};
    JsonWriter writer;
    writer.beginObject();
    writer.key(QStringLiteral("outcome")).writeString(QString::fromLatin1(outcomeNames.at(size_t(m_outcome))));
    switch (m_outcome) {
    case Outcome::success:
        writer.key(QStringLiteral("resolvedCategory"));
        m_category->encode(writer);
        break;
    case Outcome::disambiguation:
        writer.key(QStringLiteral("categoriesToDisambiguate")).beginArray();
        for (const Category &category : m_categories)
            category.encode(writer);
        writer.endArray();
        break;
    case Outcome::confirmationRequired:
        writer.key(QStringLiteral("categoryToConfirm"));
        if (m_category)
            m_category->encode(writer);
        else
            writer.writeNull();
        break;
    // These carry no payload, so the object ends after the outcome. As the switch has no default,
    // a compiler with switch warnings on points here when an outcome is added.
    case Outcome::needsValue:
    case Outcome::notRequired:
    case Outcome::unsupported:
        break;
    }
    writer.endObject();
    return writer.json();
}
