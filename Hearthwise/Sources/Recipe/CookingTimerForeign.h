#pragma once

#include "Timers/CookingTimer.h"

#include <QtQml/qqml.h>

// The kit's cooking timer as a QML type, so screens can hold one and read its state
// and times; only the timer service makes them.
struct CookingTimerForeign
{
    Q_GADGET
    QML_FOREIGN(CookingTimer)
    QML_NAMED_ELEMENT(CookingTimer)
    QML_UNCREATABLE("The timer service makes the timers")
};
