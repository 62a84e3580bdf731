#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

namespace Widgets {

// The entries' pictures for the layouts: "image://widget/<space>-<generation>/<index>".
// Each widget owns a space and keeps only its latest generation.
class WidgetImageProvider : public QQuickImageProvider
{
public:
    WidgetImageProvider();

    void replace(const QString &space, const QString &generation, const QList<QImage> &images);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QMutex m_mutex;
    QHash<QString, QString> m_generationOfSpace;
    QHash<QString, QList<QImage>> m_imagesOfGeneration;
};

} // namespace Widgets
