#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// What the share service answers for a published recipe.
struct RecipeShareResponse {
    QString slug;
    QUrl shareURL;                       // the public page
    std::optional<QDateTime> expiresAt; // absent when the link does not expire

    friend bool operator==(const RecipeShareResponse &, const RecipeShareResponse &) = default;
};
