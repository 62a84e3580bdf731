#pragma once

#include <QString>

// The foundation services' few log lines go through here, so that they reach the
// program's logger from one place.
namespace FoundationLog {

void info(const QString &message);
void error(const QString &message);
void critical(const QString &message);

} // namespace FoundationLog
