#pragma once

#include "Clock.h"

// A clock that stands still until told to move: for tests and previews.
class ManualClock : public Clock
{
    Q_OBJECT

public:
    explicit ManualClock(const QDateTime &start, QObject *parent = nullptr);

    QDateTime now() const override;

    void setNow(const QDateTime &now);
    void advance(double seconds);

private:
    QDateTime m_now;
};
