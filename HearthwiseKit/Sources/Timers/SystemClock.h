#pragma once

#include "Clock.h"

// The computer's own clock.
class SystemClock : public Clock
{
    Q_OBJECT

public:
    using Clock::Clock;

    QDateTime now() const override;
};
