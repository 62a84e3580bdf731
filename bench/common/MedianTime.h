#pragma once

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <functional>

// Median milliseconds of `rounds` runs, after one untimed warm-up; `rows` gets the
// row count of the last run.
inline double medianMs(const std::function<qsizetype()> &run, qsizetype &rows, int rounds = 5)
{
    rows = run();
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        rows = run();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times[rounds / 2];
}
