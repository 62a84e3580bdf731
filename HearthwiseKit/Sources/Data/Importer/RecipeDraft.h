#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The one shape every source of recipe data is collected into before it is
// normalised and turned into a Recipe. Texts are raw as the page gave them;
// times are whole seconds; URLs are as written (maybe relative).
struct RecipeDraft {
    struct IngredientGroup {
        QString title;
        QStringList lines;
        bool operator==(const IngredientGroup &) const = default;
    };
    struct Step {
        QString text;
        bool isSection = false;
        QString imageUrl;
        bool operator==(const Step &) const = default;
    };
    struct Image {
        QString url;
        int width = 0;
        int height = 0;
        bool operator==(const Image &) const = default;
    };

    QString name;
    QString summary;
    std::optional<int> preparationTime;
    std::optional<int> cookingTime;
    std::optional<int> totalTime;
    QString yield;
    QList<IngredientGroup> ingredientGroups;
    QList<Step> steps;
    QList<Image> images;
    QString videoUrl;

    bool hasIngredients() const
    {
        for (const IngredientGroup &group : ingredientGroups) {
            if (!group.lines.isEmpty())
                return true;
        }
        return false;
    }
    bool isEmpty() const { return name.isEmpty() && !hasIngredients() && steps.isEmpty(); }
    // Fills the fields this draft lacks from `other` (a later, weaker source).
    void fillGapsFrom(const RecipeDraft &other)
    {
        if (name.isEmpty())
            name = other.name;
        if (summary.isEmpty())
            summary = other.summary;
        if (!preparationTime)
            preparationTime = other.preparationTime;
        if (!cookingTime)
            cookingTime = other.cookingTime;
        if (!totalTime)
            totalTime = other.totalTime;
        if (yield.isEmpty())
            yield = other.yield;
        if (!hasIngredients())
            ingredientGroups = other.ingredientGroups;
        if (steps.isEmpty())
            steps = other.steps;
        images += other.images;
        if (videoUrl.isEmpty())
            videoUrl = other.videoUrl;
    }
    // Takes every field `other` has (a site's own rules, which know better).
    void overrideWith(const RecipeDraft &other)
    {
        RecipeDraft merged = other;
        merged.fillGapsFrom(*this);
        *this = merged;
    }
    bool operator==(const RecipeDraft &) const = default;
};
