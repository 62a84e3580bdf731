#pragma once

#include <QString>
#include <QVariantMap>

// A continued user activity: its type and its user info, as another program or the
// search index hands it to the app.
struct UserActivity {
    static constexpr QLatin1String categoryType{"dev.tolmerin.Hearthwise.Category"};
    static constexpr QLatin1String recipeDetailType{"dev.tolmerin.Hearthwise.RecipeDetail"};
    // A hit of the app's search index; its user info names the hit's object URI.
    static constexpr QLatin1String searchableItemType{"dev.tolmerin.Hearthwise.SearchableItem"};
    static constexpr QLatin1String searchableItemIdentifierKey{"searchableItemIdentifier"};

    QString type;
    QVariantMap userInfo;
};
