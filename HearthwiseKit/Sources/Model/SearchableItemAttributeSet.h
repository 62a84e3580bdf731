#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What the search index keeps about one recipe or category: the attributes
// shown with a hit and the texts it is found by. Values, filled by the records
// themselves (Recipe::fillAttributeSet, RecipeCategory::fillAttributeSet).
struct SearchableItemAttributeSet
{
    enum class ContentType { text, image };

    explicit SearchableItemAttributeSet(ContentType contentType = ContentType::text) : contentType(contentType) {}

    ContentType contentType;
    QString identifier;
    QString relatedUniqueIdentifier;
    QString displayName;
    QString subject;
    std::optional<QString> contentDescription;
    std::optional<QByteArray> thumbnailData;
    QStringList keywords;

    bool operator==(const SearchableItemAttributeSet &) const = default;
};
