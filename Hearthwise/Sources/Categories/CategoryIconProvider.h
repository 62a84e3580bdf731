#pragma once

#include <QQuickImageProvider>

// Renders a numbered category picture at the requested size, tinted in one
// colour (its shape's coverage is kept). An unknown number gives a failed image.
class CategoryIconProvider : public QQuickImageProvider
{
public:
    CategoryIconProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
