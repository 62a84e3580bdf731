/*
 * Serves pictures held in memory to QML through an image provider. add() stores the bytes under a
 * new UUID and returns the address, requestImage() decodes them on demand, and remove() drops
 * them. The table is shared by all engines, and the mutex guards it because Qt may request images
 * from other threads.
 */
#include "DiscoveredPictures.h"

#include "Coding/UuidText.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QUuid>

namespace {

const QString scheme = QStringLiteral("image://discovered/");

} // namespace

DiscoveredPictures::DiscoveredPictures()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QMutex &DiscoveredPictures::mutex()
{
    static QMutex lock;
    return lock;
}

QHash<QString, QByteArray> &DiscoveredPictures::pictures()
{
    static QHash<QString, QByteArray> held;
    return held;
}

QString DiscoveredPictures::add(QQmlEngine *engine, const QByteArray &bytes)
{
    if (engine && !engine->imageProvider(QStringLiteral("discovered")))
        engine->addImageProvider(QStringLiteral("discovered"), new DiscoveredPictures);
    const QString key = UuidText::toText(QUuid::createUuid());
    QMutexLocker lock(&mutex());
    pictures().insert(key, bytes);
    return scheme + key;
}

void DiscoveredPictures::remove(const QString &address)
{
    if (!address.startsWith(scheme))
        return;
    QMutexLocker lock(&mutex());
    pictures().remove(address.mid(scheme.size()));
}

QImage DiscoveredPictures::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Takes the bytes under the lock but decodes after releasing it, so a slow decode doesn't hold
    // up add() or remove(). An unknown key gives empty bytes and so a null image.
    QByteArray bytes;
    {
        QMutexLocker lock(&mutex());
        bytes = pictures().value(id);
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Expanding covers the requested box: 4000x3000 asked for at 400x400 is decoded at 533x400.
    if (requestedSize.isValid() && reader.size().isValid())
        reader.setScaledSize(reader.size().scaled(requestedSize, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    if (size)
        *size = image.size();
    return image;
}
