#pragma once

#include "SqliteError.h"

#include <QString>

// Where every store line goes: the kit's logger, category "CoreData". Errors are
// written at critical level with the error's domain, code and text attached.
namespace StoreLog {

void info(const QString &message);
void error(const QString &message);
void critical(const QString &message);
void critical(const QString &message, const SqliteError &error);

} // namespace StoreLog
