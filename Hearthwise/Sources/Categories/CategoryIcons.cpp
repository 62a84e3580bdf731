/*
 * Finds the resource file for a picture number and builds the URL under which the image provider
 * serves it tinted; the provider must be installed on the engine first.
 */
#include "Categories/CategoryIcons.h"

#include "Categories/CategoryIconProvider.h"

#include <QFile>
#include <QQmlEngine>

CategoryIcons::CategoryIcons(QObject *parent) : QObject(parent) {}

CategoryIcons *CategoryIcons::create(QQmlEngine *engine, QJSEngine *)
{
    install(engine);
    return new CategoryIcons(nullptr);
}

void CategoryIcons::install(QQmlEngine *engine)
{
    // The engine takes ownership of the provider, and one already registered under this id is
    // kept.
    if (engine && !engine->imageProvider(QLatin1String(providerId)))
        engine->addImageProvider(QLatin1String(providerId), new CategoryIconProvider);
}

QString CategoryIcons::path(qint64 number)
{
    if (number < 1)
        return {};
    const QString path = QStringLiteral(":/Hearthwise/category-icons/") + QString::number(number) + QStringLiteral(".svg");
    return QFile::exists(path) ? path : QString();
}

QUrl CategoryIcons::url(qint64 number, const QColor &tint)
{
    if (path(number).isEmpty())
        return {};
    QUrl result;
    result.setScheme(QStringLiteral("image"));
    result.setHost(QLatin1String(providerId));
    // The padding restores leading zeros lost in the hex text: tint 0x0AFF0000 prints as "aff0000"
    // and becomes "0aff0000".
    result.setPath(u'/' + QString::number(number) + u'/' + QString::number(tint.rgba(), 16).rightJustified(8, u'0'));
    return result;
}
