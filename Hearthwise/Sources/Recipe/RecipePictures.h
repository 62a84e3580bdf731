#pragma once

#include "Model/Recipe.h"

#include <QHash>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

// The pictures of an open recipe as files the screen can show: the thumbnail as
// "RecipeCache/<recipe id>/thumbnail.jpg" in the app's private temporary folder (its
// bytes as stored, whatever their format) and each step photo beside it. Made off the
// main thread; pictures whose bytes do not decode are left out. A file's address
// carries a version drawn from its bytes, so a changed picture is read anew.
struct RecipePictures
{
    // The thumbnail decodes; its file may still be missing when it could not be written.
    bool hasThumbnail = false;
    std::optional<QUrl> thumbnailURL;
    QHash<QUuid, QUrl> stepPictures;
    // "Failed to save thumbnail to disk: " and why, when the thumbnail could not be cached.
    QString thumbnailError;

    // Reads and writes files; call it on a worker thread.
    static RecipePictures prepare(const Recipe &recipe);

    static QString cacheFolder(const QUuid &recipeID);
    static bool decodes(const QByteArray &bytes);
};
