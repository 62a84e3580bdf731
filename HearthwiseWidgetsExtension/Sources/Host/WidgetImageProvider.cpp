/*
 * Serves widget pictures to QML from memory, keeping the latest generation of each space. Both
 * maps are guarded by a mutex, because Qt Quick may request images on another thread than the one
 * that replaces them.
 */
#include "WidgetImageProvider.h"

#include <QMutexLocker>

namespace Widgets {

WidgetImageProvider::WidgetImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

void WidgetImageProvider::replace(const QString &space, const QString &generation, const QList<QImage> &images)
{
    QMutexLocker lock(&m_mutex);
    m_imagesOfGeneration.remove(m_generationOfSpace.value(space));
    m_generationOfSpace.insert(space, generation);
    m_imagesOfGeneration.insert(generation, images);
}

QImage WidgetImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // For "ab-3/1" the generation is "ab-3" and the index 1.
    const qsizetype slash = id.lastIndexOf(QLatin1Char('/'));
    bool ok = false;
    const int index = id.mid(slash + 1).toInt(&ok);
    QImage image;
    {
        QMutexLocker lock(&m_mutex);
        const QList<QImage> images = m_imagesOfGeneration.value(id.left(slash));
        if (ok && index >= 0 && index < images.size())
            image = images.at(index);
    }
    // Scaled outside the lock, so that slow work does not hold up replace(). The result covers the
    // requested size: 400x200 asked for as 100x100 becomes 200x100.
    if (!image.isNull() && requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace Widgets
