#pragma once

#include "Model/CategoryPredicate.h"
#include "Model/FetchRequest.h"
#include "Model/SearchableItemAttributeSet.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

class JsonReader;
class JsonWriter;

// One category of recipes: plain (recipes are filed in it), smart (recipes are
// selected by its rules) or one of the four static smart categories that always
// exist. Told apart by smartType: absent for plain, defaultSmartCategoryType for
// a smart category the user made, any other text for a static one.
class RecipeCategory
{
public:
    // The category's picture: a symbol name, the number of a built-in picture,
    // or an emoji. Coded as {"systemImage":{"_0":"clock"}}. Not the kind of a
    // recipe's stored picture: that is the top-level ImageKind.
    struct ImageKind
    {
        enum class Case { systemImage, categoryImage, emoji };
        Case kind = Case::systemImage;
        QString text;      // systemImage, emoji
        qint64 number = 0; // categoryImage

        static ImageKind systemImage(QString name) { return {Case::systemImage, std::move(name), 0}; }
        static ImageKind categoryImage(qint64 number) { return {Case::categoryImage, {}, number}; }
        static ImageKind emoji(QString emoji) { return {Case::emoji, std::move(emoji), 0}; }

        // The compact coded form, as the store keeps it.
        QString toJSON() const;

        void encode(JsonWriter &writer) const;
        static ImageKind decode(const JsonReader &reader);

        bool operator==(const ImageKind &) const = default;
    };

    // An empty plain category with a null id, for containers and decoding.
    RecipeCategory() = default;
    // A plain category.
    RecipeCategory(const QUuid &id, const QString &name, quint64 colorHex, const ImageKind &image, bool isHidden,
                   qint64 numberOfRecipes);
    // A smart category.
    RecipeCategory(const QUuid &id, const QString &smartType, const QString &name, quint64 colorHex,
                   const ImageKind &image, bool isHidden, qint64 numberOfRecipes, const CategoryPredicate &predicate);

    QUuid id;
    QString name;
    qint64 numberOfRecipes = 0;
    std::optional<CategoryPredicate> smartPredicate;
    std::optional<QString> smartType;
    quint64 colorHex = 0; // 0xRRGGBB
    ImageKind image;
    bool isHidden = false;
    // Only ever filled by decoding a coded form that holds it.
    std::optional<QList<RecipeCategory>> childList;

    // The member keeps this spelling letter for letter.
    bool isSmartSategory() const { return smartType.has_value(); }
    bool isStatic() const { return smartType && *smartType != defaultSmartCategoryType(); }

    // The store query listing this category's recipes: its rules for a smart
    // category, its members otherwise.
    FetchRequest nsFetchRequest() const;
    // Membership: no sort descriptors, recipes filed in this category.
    void configureMembershipRequest(FetchRequest &request) const;

    SearchableItemAttributeSet contentAttributeSet() const;
    void fillAttributeSet(SearchableItemAttributeSet &set) const;

    void encode(JsonWriter &writer) const;
    static RecipeCategory decode(const JsonReader &reader);

    // Field by field, children included. Written out because a defaulted
    // comparison cannot see through the list of its own type.
    bool operator==(const RecipeCategory &other) const;

    // The static categories, each built once per process with its localised name.
    static const RecipeCategory &all();
    static const RecipeCategory &new_();
    static const RecipeCategory &favorite();
    static const RecipeCategory &noCategory();
    static const QList<RecipeCategory> &staticCategories(); // all, new, favorite, noCategory

    static QString defaultSmartCategoryType(); // "dev.tolmerin.Hearthwise.SmartCategory.custom"
    static constexpr quint64 defaultCategoryColorHex = 0xEA8D32;
    static ImageKind defaultCategoryImage() { return ImageKind::categoryImage(1); }
    static const QList<quint64> &defaultColors(); // twelve, in palette order
    // Offered to a user without categories: nine with fresh identifiers (the same
    // for the whole process), then noCategory.
    static const QList<RecipeCategory> &defaultCategories();
};

size_t qHash(const RecipeCategory::ImageKind &image, size_t seed = 0);
size_t qHash(const RecipeCategory &category, size_t seed = 0);
