#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The numbered category pictures ("category-icons/1" to "category-icons/120"):
// one-colour SVG pictograms shipped in the app's resources, served tinted as
// "image://categoryicon/<n>/<AARRGGBB>". QML reads the singleton `CategoryIcons`;
// making it installs the image provider on its engine.
class CategoryIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int count READ count CONSTANT)

public:
    static constexpr const char *providerId = "categoryicon";
    static constexpr int offeredCount = 120;

    explicit CategoryIcons(QObject *parent);
    static CategoryIcons *create(QQmlEngine *engine, QJSEngine *);
    // Installs the provider once; safe to call again on the same engine.
    static void install(QQmlEngine *engine);

    int count() const { return offeredCount; }

    // The resource file of picture `number`; empty when there is none.
    static QString path(qint64 number);
    // The tinted picture; empty for a number without a picture, which leaves a
    // tile empty.
    static QUrl url(qint64 number, const QColor &tint);
    Q_INVOKABLE QUrl image(qint64 number, const QColor &tint) const { return url(number, tint); }
};
