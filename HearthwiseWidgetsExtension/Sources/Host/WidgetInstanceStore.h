#pragma once

#include "WidgetInstance.h"

#include <QList>
#include <QString>

namespace Widgets {

// The widgets the user placed, kept in "Widgets/WidgetInstances.json" in the app group,
// so the host shows them again at its next start and the app can count them. A file
// that cannot be read counts as no widgets; it is replaced only by a complete write.
class WidgetInstanceStore
{
public:
    static QString path();

    static QList<WidgetInstance> load();
    [[nodiscard]] static bool save(const QList<WidgetInstance> &instances);
    // The number of placed widgets; 0 when there is no file.
    static int count();
};

} // namespace Widgets
