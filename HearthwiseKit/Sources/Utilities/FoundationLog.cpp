/*
 * Passes messages unquoted to Qt's log streams: info and critical keep their level, error goes out
 * as a warning.
 */
#include "FoundationLog.h"

#include <QDebug>

namespace FoundationLog {

void info(const QString &message)
{
    qInfo().noquote() << message;
}

void error(const QString &message)
{
    qWarning().noquote() << message;
}

void critical(const QString &message)
{
    qCritical().noquote() << message;
}

} // namespace FoundationLog
