/*
 * Converts categories and pictures between their C++ form and the values QML carries. Pictures go
 * out through imageMap and come back through imageFromMap under the same three keys, while the
 * readers of a category's fields all go through unwrap. Unreadable input gives a fallback (empty
 * text, the default picture or colour, or false) and no error, so a QML binding may read a null
 * category.
 */
#include "Categories/CategoryValues.h"

#include "Coding/UuidText.h"

namespace {
const QString kindKey = QStringLiteral("kind");
const QString textKey = QStringLiteral("text");
const QString numberKey = QStringLiteral("number");
} // namespace

CategoryValues::CategoryValues(QObject *parent) : QObject(parent) {}

QVariantMap CategoryValues::imageMap(const RecipeCategory::ImageKind &image)
{
    using Case = RecipeCategory::ImageKind::Case;
    switch (image.kind) {
    case Case::systemImage:
        return {{kindKey, QStringLiteral("systemImage")}, {textKey, image.text}, {numberKey, 0}};
    case Case::categoryImage:
        return {{kindKey, QStringLiteral("categoryImage")}, {textKey, QString()}, {numberKey, image.number}};
    case Case::emoji:
        return {{kindKey, QStringLiteral("emoji")}, {textKey, image.text}, {numberKey, 0}};
    }
    // Reached just for a kind outside the three cases; imageFromMap reads the empty map as the
    // default picture.
    return {};
}

RecipeCategory::ImageKind CategoryValues::imageFromMap(const QVariantMap &map)
{
    const QString kind = map.value(kindKey).toString();
    if (kind == u"systemImage")
        return RecipeCategory::ImageKind::systemImage(map.value(textKey).toString());
    if (kind == u"emoji")
        return RecipeCategory::ImageKind::emoji(map.value(textKey).toString());
    if (kind == u"categoryImage")
        return RecipeCategory::ImageKind::categoryImage(map.value(numberKey).toLongLong());
    // A missing kind ends here too, since an absent key reads as an empty string.
    return RecipeCategory::defaultCategoryImage();
}

std::optional<RecipeCategory> CategoryValues::unwrap(const QVariant &value)
{
    // The type must match exactly and no conversion is tried, so a null or foreign value gives
    // nullopt and not a default-built category.
    if (value.metaType() != QMetaType::fromType<RecipeCategory>())
        return std::nullopt;
    return value.value<RecipeCategory>();
}

QList<RecipeCategory> CategoryValues::unwrapList(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QList<RecipeCategory>>())
        return value.value<QList<RecipeCategory>>();
    // A list assembled in QML arrives as a list of opaque categories.
    QList<RecipeCategory> list;
    // Entries that are not categories are dropped, so the result can be shorter than the input; a
    // value that is no list gives an empty result.
    for (const QVariant &entry : value.toList()) {
        if (auto category = unwrap(entry))
            list.append(*category);
    }
    return list;
}

QString CategoryValues::name(const QVariant &category) const
{
    const auto value = unwrap(category);
    return value ? value->name : QString();
}

QString CategoryValues::id(const QVariant &category) const
{
    const auto value = unwrap(category);
    return value ? UuidText::toText(value->id) : QString();
}

QVariantMap CategoryValues::image(const QVariant &category) const
{
    const auto value = unwrap(category);
    return imageMap(value ? value->image : RecipeCategory::defaultCategoryImage());
}

quint64 CategoryValues::colorHex(const QVariant &category) const
{
    const auto value = unwrap(category);
    return value ? value->colorHex : RecipeCategory::defaultCategoryColorHex;
}

bool CategoryValues::isSmart(const QVariant &category) const
{
    const auto value = unwrap(category);
    return value && value->smartType.has_value();
}
