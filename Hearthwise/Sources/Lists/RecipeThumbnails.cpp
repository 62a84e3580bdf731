/*
 * Installs the thumbnail provider on first use from QML and adds a corner radius to thumbnail
 * addresses.
 */
#include "RecipeThumbnails.h"

#include "Lists/RecipeThumbnailProvider.h"

#include <QQmlEngine>

RecipeThumbnails::RecipeThumbnails(QObject *parent)
    : QObject(parent)
{
}

RecipeThumbnails *RecipeThumbnails::create(QQmlEngine *engine, QJSEngine *)
{
    if (!engine->imageProvider(QLatin1String(RecipeThumbnailProvider::providerId)))
        engine->addImageProvider(QLatin1String(RecipeThumbnailProvider::providerId), new RecipeThumbnailProvider);
    return new RecipeThumbnails(nullptr);
}

QString RecipeThumbnails::source(const QString &thumbnail, qreal radiusPixels) const
{
    if (thumbnail.isEmpty() || radiusPixels <= 0)
        return thumbnail;
    // A radius of 7.6 adds "/8"; one of 0.3 adds "/0", which the provider leaves square.
    return thumbnail + u'/' + QString::number(qRound(radiusPixels));
}
