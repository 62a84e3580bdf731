#pragma once

#include "Coding/ReferenceDate.h"
#include "Model/RecipeCategory.h"
#include "Model/SearchableItemAttributeSet.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

class DurationFormatter;
class JsonReader;
class JsonWriter;

// The plain record of one recipe that every layer passes around. A value:
// copies are independent, equality compares every field (nested records, lists
// in order, bytes by content). Times are whole seconds.
struct Recipe
{
    struct IngredientSection
    {
        struct Ingredient
        {
            // A line as shown, kept byte for byte; no parts.
            explicit Ingredient(const QString &text = {});
            // From parts; the text is "name - amount unit" (see ingredientText).
            Ingredient(const QString &name, double amount, const QString &measureUnit);

            // "Flour - 200 g", "Sugar - 0.5 cup", "Salt - pinch" (no amount text
            // when the amount is not above zero).
            static QString ingredientText(const QString &name, double amount, const QString &measureUnit);

            QUuid id;
            std::optional<QString> name;
            std::optional<double> amount;
            std::optional<QString> measureUnit;
            QString text;

            void encode(JsonWriter &writer) const;
            static Ingredient decode(const JsonReader &reader);

            bool operator==(const Ingredient &) const = default;
        };

        IngredientSection() : IngredientSection(std::nullopt, {}) {}
        IngredientSection(const std::optional<QString> &title, const QList<Ingredient> &list);

        QUuid id;
        std::optional<QString> title; // absent for an untitled group
        QList<Ingredient> list;

        void encode(JsonWriter &writer) const;
        static IngredientSection decode(const JsonReader &reader);

        bool operator==(const IngredientSection &) const = default;
    };

    // A step, or a section heading among the steps.
    struct Instruction
    {
        Instruction() : Instruction(false, std::nullopt, {}) {}
        Instruction(bool isSection, const std::optional<QByteArray> &imageData, const QString &text);

        QUuid id;
        bool isSection = false;
        std::optional<QByteArray> imageData;
        QString text;

        void encode(JsonWriter &writer) const;
        static Instruction decode(const JsonReader &reader);

        bool operator==(const Instruction &) const = default;
    };

    Recipe() = default;
    // Every field but totalTime, which becomes preparationTime + cookingTime.
    Recipe(const QUuid &id, const QDateTime &created, const QDateTime &modified, const std::optional<QUrl> &url,
           const std::optional<QUrl> &videoUrl, const QString &name, const std::optional<QByteArray> &thumbnailData,
           const std::optional<QString> &summary, qint64 preparationTime, qint64 cookingTime,
           const std::optional<QString> &yield, const QList<IngredientSection> &ingredientSectionList,
           const QList<Instruction> &instructions, const QList<RecipeCategory> &categoryList, bool isFavorite,
           const QDateTime &opened, qint64 openCount, const std::optional<QString> &shareSlug);

    // preparationTime + cookingTime, held at the qint64 limits instead of overflowing.
    static qint64 totalTimeOf(qint64 preparationTime, qint64 cookingTime);

    QUuid id;
    QDateTime created;
    QDateTime modified;
    std::optional<QUrl> url;
    std::optional<QUrl> videoUrl;
    QString name;
    std::optional<QByteArray> thumbnailData;
    std::optional<QString> summary;
    qint64 preparationTime = 0;
    qint64 cookingTime = 0;
    qint64 totalTime = 0; // stored, not recomputed on read
    std::optional<QString> yield;
    QList<IngredientSection> ingredientSectionList;
    QList<Instruction> instructions;
    QList<RecipeCategory> categoryList;
    bool isFavorite = false;
    QDateTime opened = ReferenceDate::distantPast(); // "never" until opened
    qint64 openCount = 0;
    std::optional<QString> shareSlug;

    // No ingredient in any section (titles do not count).
    bool isIngredientsEmpty() const;
    bool isInstructionsEmpty() const { return instructions.isEmpty(); }

    // Name, summary, ingredient lines and instruction lines in one text:
    // name \n summary \n\n ingredients (joined by \n) \n\n instructions (joined by \n).
    QString fullText() const;
    // The time as a short duration in the current locale ("1 hr, 30 min"); no
    // value below one second.
    [[nodiscard]] std::optional<QString> preparationTimeText() const;
    std::optional<QString> cookingTimeText() const;
    // The process-wide duration formatter, made on first use in the then current locale.
    static const DurationFormatter &formatter();

    SearchableItemAttributeSet contentAttributeSet() const;
    // Sets identifier, related identifier, display name, subject, description and
    // thumbnail; leaves the other attributes as they are.
    void fillAttributeSet(SearchableItemAttributeSet &set) const;

    void encode(JsonWriter &writer) const;
    static Recipe decode(const JsonReader &reader);

    bool operator==(const Recipe &) const = default;
};

size_t qHash(const Recipe::IngredientSection::Ingredient &ingredient, size_t seed = 0);
size_t qHash(const Recipe::IngredientSection &section, size_t seed = 0);
size_t qHash(const Recipe::Instruction &instruction, size_t seed = 0);
size_t qHash(const Recipe &recipe, size_t seed = 0);
