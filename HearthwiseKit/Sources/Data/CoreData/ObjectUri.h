#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The address of one stored object, as search results and user activities carry it:
// x-coredata://<store identifier>/<entity name>/p<primary key>. The entity name
// ("RecipeEntity", "CategoryEntity") stands in the path.
struct ObjectUri
{
    QString storeIdentifier;
    QString entityName;
    qint64 primaryKey = 0;

    QUrl url() const;
    // No value for any other form; the store identifier is compared by the caller.
    [[nodiscard]] static std::optional<ObjectUri> parse(const QUrl &url);
};
