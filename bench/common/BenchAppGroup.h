#pragma once

#include <QString>
#include <QTemporaryDir>

// One private app group for a benchmark run and the child processes it starts (they
// inherit it), removed when the run ends; the store there is not a test store. Call
// before the application object is made. Answers the group's folder.
inline QString usePrivateAppGroup()
{
    static QTemporaryDir group;
    if (qEnvironmentVariableIsEmpty("SAVORO_BENCH_GROUP"))
        qputenv("SAVORO_BENCH_GROUP", group.path().toUtf8());
    qputenv("SAVORO_GROUP_DIR", qgetenv("SAVORO_BENCH_GROUP"));
    qputenv("SAVORO_CONFIGURATION", "debug");
    return qEnvironmentVariable("SAVORO_GROUP_DIR");
}
