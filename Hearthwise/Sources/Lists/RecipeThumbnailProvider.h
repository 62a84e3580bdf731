#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QThreadPool>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class CoreDataService;

// Serves recipe thumbnails as "image://thumb/<id>/<modified>[/<radius>]": the stored
// thumbnail of the recipe with that id, read from the store and decoded off the main
// thread, cover-cropped to the requested size and, with a radius (in pixels of the
// requested size), given rounded corners, since the scene graph clips only to
// rectangles. No thumbnail, or bytes that are not a picture, give the "recipe_thumb"
// asset. `modified` only makes the URL change when the recipe changes; nothing is
// cached here, so each request reads the store again.
class RecipeThumbnailProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr const char *providerId = "thumb";

    // The store comes from `store` at each request (the app's thumbnail storage
    // unless a test gives another).
    explicit RecipeThumbnailProvider(std::function<std::shared_ptr<CoreDataService>()> store = {});
    ~RecipeThumbnailProvider() override;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The picture for stored bytes: decoded (or the asset), covering `size` when it is
    // valid, with corners of `radius` pixels.
    static QImage thumbnail(const std::optional<QByteArray> &bytes, const QSize &size, qreal radius);
    static QImage fallback(const QSize &size);

    // The address of a recipe's thumbnail, "image://thumb/<ID>/<modified ms>", for
    // every model that shows one.
    static QString source(const QUuid &recipeId, const QDateTime &modified);

private:
    std::function<std::shared_ptr<CoreDataService>()> m_store;
    QThreadPool m_pool;
};

// The store handle of the app's thumbnails: the registered store service, resolved once
// per process on first use (from any thread).
std::shared_ptr<CoreDataService> thumbnailStorage();
