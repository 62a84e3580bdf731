/*
 * Signals the widget host through a stamp file and reads back the file in which the host keeps the
 * placed widgets. Both paths lie under the app group's container. The reload counter is atomic, so
 * concurrent callers each count.
 */
#include "WidgetCenter.h"

#include "Foundation/AppGroup.h"

#include "Foundation/StampFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

WidgetCenter &WidgetCenter::shared()
{
    static WidgetCenter center;
    return center;
}

QString WidgetCenter::stampPath()
{
    return AppGroup::containerPath() + QStringLiteral("/WidgetTimelines.reload");
}

void WidgetCenter::reloadAllTimelines()
{
    // Counts requests, whatever becomes of the file.
    ++m_reloads;
    // The stamp needs its folder to exist, which may not be so before the first reload.
    QDir().mkpath(AppGroup::containerPath());
    StampFile::touch(stampPath());
}

QString WidgetCenter::configurationsPath()
{
    return AppGroup::containerPath() + QStringLiteral("/Widgets/WidgetInstances.json");
}

std::optional<int> WidgetCenter::currentConfigurationCount()
{
    QFile file(configurationsPath());
    if (!file.exists())
        return 0;
    // Far more than anyone places; a larger file is not the host's.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return std::nullopt;
    // Malformed JSON, a root that is no object and an absent key all end as a value that is not an
    // array, so they answer nothing rather than 0.
    const QJsonValue widgets = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("widgets"));
    if (!widgets.isArray())
        return std::nullopt;
    return int(widgets.toArray().size());
}
