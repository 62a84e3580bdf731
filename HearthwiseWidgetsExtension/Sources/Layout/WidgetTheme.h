#pragma once

#include "Theme/Theme.h"

#include <QtQml/qqml.h>

// The app's colours and text styles for the widget layouts, without the rest of the
// shared components' QML module, which a widget does not use.
struct WidgetTheme
{
    Q_GADGET
    QML_FOREIGN(Theme)
    QML_NAMED_ELEMENT(WidgetTheme)
    QML_SINGLETON
};
