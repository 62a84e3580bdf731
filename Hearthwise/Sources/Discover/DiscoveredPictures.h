#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>

// The pictures of discovered recipes, which are not stored: "image://discovered/<key>"
// for the bytes a screen registered under that key, decoded when the view asks.
class DiscoveredPictures : public QQuickImageProvider
{
public:
    DiscoveredPictures();

    // Installs the provider in `engine` once; answers the address of `bytes`.
    static QString add(QQmlEngine *engine, const QByteArray &bytes);
    static void remove(const QString &address);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    static QMutex &mutex();
    static QHash<QString, QByteArray> &pictures();
};
