/*
 * Turns a thumbnail URL's id into a picture on a small thread pool. A request makes a
 * ThumbnailResponse, whose run() splits the id, loads the bytes from the store and calls
 * thumbnail(), which decodes them or falls back to the asset and then sizes and clips the result.
 * The response keeps the image until the scene graph asks for a texture. A bad id, a missing store
 * or undecodable bytes end in the asset, not in an error.
 */
#include "RecipeThumbnailProvider.h"

#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Theme/CornerRadiusShape.h"
#include "Theme/CornerRadiusStyle.h"
#include "Utilities/PictureFormat.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutex>
#include <QRunnable>
#include <QStringList>

#include <cmath>

namespace {

const QSize assetSize(400, 300);

QImage decoded(const QByteArray &bytes, const QSize &size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    PictureFormat::restrictToFormat(reader, bytes);
    reader.setAutoTransform(true);
    // Decode big pictures straight to about the size shown.
    const QSize full = reader.size();
    // Twice the size leaves detail for the final scaling: for 200x150 asked, a 4000x3000 picture
    // is decoded at 400x300. Without a valid size it is decoded whole.
    if (size.isValid() && full.isValid() && full.width() > 2 * size.width() && full.height() > 2 * size.height())
        reader.setScaledSize(full.scaled(size * 2, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

QImage shaped(const QImage &image, const QSize &size, qreal radius)
{
    if (image.isNull())
        return image;
    // Sizing comes before clipping because the radius is in pixels of the final picture.
    QImage result = size.isValid() ? CornerRadiusStyle::stretched(image, size) : image;
    if (radius > 0)
        result = CornerRadiusStyle::clipped(result, radius, CornerRadiusShape::allCorners);
    return result;
}

class ThumbnailResponse : public QQuickImageResponse, public QRunnable
{
public:
    ThumbnailResponse(std::shared_ptr<CoreDataService> store, QString id, QSize size)
        : m_store(std::move(store)), m_id(std::move(id)), m_size(size)
    {
        // Qt Quick deletes the response after use, so the pool must not delete it when run()
        // returns.
        setAutoDelete(false);
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

    void run() override
    {
        const QStringList parts = m_id.split(u'/');
        std::optional<QByteArray> bytes;
        if (const auto uuid = UuidText::fromText(parts.value(0)); uuid && m_store) {
            Recipe recipe;
            recipe.id = *uuid;
            bytes = m_store->loadThumbnail(recipe);
        }
        // Without a third part, as in "<id>/<modified>", the corners stay square.
        const qreal radius = parts.size() > 2 ? parts.at(2).toDouble() : 0;
        // Set before finished(), after which textureFactory() may read it from another thread.
        m_image = RecipeThumbnailProvider::thumbnail(bytes, m_size, radius);
        emit finished();
    }

private:
    std::shared_ptr<CoreDataService> m_store;
    QString m_id;
    QSize m_size;
    QImage m_image;
};

} // namespace

RecipeThumbnailProvider::RecipeThumbnailProvider(std::function<std::shared_ptr<CoreDataService>()> store)
    : m_store(store ? std::move(store) : std::function<std::shared_ptr<CoreDataService>()>(thumbnailStorage))
{
    m_pool.setMaxThreadCount(2);
}

RecipeThumbnailProvider::~RecipeThumbnailProvider()
{
    // Blocks until queued and running loads are done.
    m_pool.waitForDone();
}

QQuickImageResponse *RecipeThumbnailProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new ThumbnailResponse(m_store(), id, requestedSize);
    m_pool.start(response);
    return response;
}

QImage RecipeThumbnailProvider::thumbnail(const std::optional<QByteArray> &bytes, const QSize &size, qreal radius)
{
    QImage image = bytes && !bytes->isEmpty() ? decoded(*bytes, size) : QImage();
    if (image.isNull())
        image = fallback(size);
    return shaped(image, size, radius);
}

QImage RecipeThumbnailProvider::fallback(const QSize &size)
{
    QImageReader reader(QStringLiteral(":/HearthwiseUI/assets/recipe_thumb.svg"));
    // The asset keeps its 4:3 shape and covers the size: for 100x100 it is rendered at 133x100,
    // and shaped() does the rest.
    reader.setScaledSize(size.isValid() ? assetSize.scaled(size, Qt::KeepAspectRatioByExpanding) : assetSize);
    return reader.read();
}

std::shared_ptr<CoreDataService> thumbnailStorage()
{
    // Kept once found; a program that registers no store (the unit-testing start-up)
    // gets the asset for every thumbnail instead of stopping.
    static QMutex mutex;
    static std::shared_ptr<CoreDataService> storage;
    QMutexLocker lock(&mutex);
    // A failed look-up is not remembered, so the next call tries again.
    if (!storage) {
        if (const auto dependencies = MainDependenciesResolver::instance().storage())
            storage = dependencies->safe<CoreDataService>();
    }
    return storage;
}

QString RecipeThumbnailProvider::source(const QUuid &recipeId, const QDateTime &modified)
{
    return QStringLiteral("image://") + QLatin1String(providerId) + u'/' + UuidText::toText(recipeId) + u'/'
        + QString::number(modified.toMSecsSinceEpoch());
}
