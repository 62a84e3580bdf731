#pragma once

#include "Category.h"

#include <QByteArray>
#include <QList>

#include <optional>

class CategoryOptionsCollection;

// What a chosen category parameter resolved to: the category itself, a choice among
// several, one to confirm, or that a value is needed, not needed, or not supported.
// Only categories make results: there is no form that takes any other object.
class CategoryResolutionResult
{
public:
    enum class Outcome { success, disambiguation, confirmationRequired, needsValue, notRequired, unsupported };

    static CategoryResolutionResult success(const Category &resolvedCategory);
    static CategoryResolutionResult disambiguation(const QList<Category> &categoriesToDisambiguate);
    static CategoryResolutionResult confirmationRequired(const std::optional<Category> &categoryToConfirm);
    static CategoryResolutionResult needsValue();
    static CategoryResolutionResult notRequired();
    static CategoryResolutionResult unsupported();

    // A chosen identifier against the categories offered now: none chosen needs a value;
    // an identifier that is exactly one offered (upper-case UUID text) resolves to that
    // option as it stands now (its current name and count); any other is unsupported.
    static CategoryResolutionResult resolve(const std::optional<QString> &identifier,
                                            const CategoryOptionsCollection &options);

    Outcome outcome() const { return m_outcome; }
    // The category of a success, or the one to confirm (which may be absent).
    const std::optional<Category> &category() const { return m_category; }
    const QList<Category> &categoriesToDisambiguate() const { return m_categories; }

    // {"outcome":"success","resolvedCategory":{...}}, {"outcome":"disambiguation",
    // "categoriesToDisambiguate":[...]}, {"outcome":"confirmationRequired",
    // "categoryToConfirm":{...}|null}, or {"outcome":"needsValue"|"notRequired"|"unsupported"}.
    QByteArray json() const;

    bool operator==(const CategoryResolutionResult &other) const = default;

private:
    explicit CategoryResolutionResult(Outcome outcome) : m_outcome(outcome) {}

    Outcome m_outcome;
    std::optional<Category> m_category;
    QList<Category> m_categories;
};
