#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// QML's way to recipe thumbnails: first use installs the "thumb" image provider on the
// engine (unless one is installed already, as tests do with a store of their own).
// RecipeThumbnail.qml is the item that shows one.
class RecipeThumbnails : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Not default-constructible on purpose: QML makes a singleton with a default
    // constructor by it and never calls create(), which installs the provider.
    explicit RecipeThumbnails(QObject *parent);
    static RecipeThumbnails *create(QQmlEngine *engine, QJSEngine *);

    // `thumbnail` (a row's "image://thumb/<id>/<modified>") with rounded corners of
    // `radiusPixels`.
    Q_INVOKABLE QString source(const QString &thumbnail, qreal radiusPixels) const;
};
