#pragma once

#include "Provider/WidgetFamily.h"

#include "Intent/CategorySelectionIntent.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace Widgets {

// One widget the user placed: its size and its configuration.
struct WidgetInstance
{
    QString id; // upper-case UUID text
    WidgetFamily family = WidgetFamily::systemSmall;
    CategorySelectionIntent configuration;

    QJsonObject toJson() const;
    // Absent when the object is not a widget of a known family with an id.
    static std::optional<WidgetInstance> fromJson(const QJsonObject &object);
};

} // namespace Widgets
