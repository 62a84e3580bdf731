#include "WidgetCenter.h"

#include "Foundation/AppGroup.h"

#include "Foundation/StampFile.h"

#include <QDir>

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
    ++m_reloads;
    QDir().mkpath(AppGroup::containerPath());
    StampFile::touch(stampPath());
}
