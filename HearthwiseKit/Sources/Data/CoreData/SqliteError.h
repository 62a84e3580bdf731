#pragma once

#include <QString>

// A failed SQLite call: the primary and extended result codes and the library's
// message, with the statement or operation it came from.
struct SqliteError
{
    int code = 0;
    int extendedCode = 0;
    QString message;
    QString context;

    // "<context>: <message> (code <extended>)", for log lines.
    QString description() const;
    // The store's error domain as log lines name it.
    static QString domain();
};
