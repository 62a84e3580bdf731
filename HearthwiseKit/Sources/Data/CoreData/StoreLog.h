#pragma once

#include "SqliteError.h"

#include <Core/CallSite.h>

#include <QString>

#include <source_location>

// Where every store line goes: the kit's logger ("SavoroKit"), category "CoreData",
// with the caller's source location. Errors are written at critical level with the
// error's domain, code and text attached.
namespace StoreLog {

void debug(const QString &message, Scrivano::CallSite site = std::source_location::current());
void info(const QString &message, Scrivano::CallSite site = std::source_location::current());
void error(const QString &message, Scrivano::CallSite site = std::source_location::current());
void critical(const QString &message, Scrivano::CallSite site = std::source_location::current());
void critical(const QString &message, const SqliteError &error,
    Scrivano::CallSite site = std::source_location::current());

} // namespace StoreLog
