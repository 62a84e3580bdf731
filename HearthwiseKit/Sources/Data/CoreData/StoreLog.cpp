#include "StoreLog.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(coreData, "CoreData")
}

namespace StoreLog {

void info(const QString &message)
{
    qCInfo(coreData).noquote() << message;
}

void error(const QString &message)
{
    qCWarning(coreData).noquote() << message;
}

void critical(const QString &message)
{
    qCCritical(coreData).noquote() << message;
}

void critical(const QString &message, const SqliteError &error)
{
    qCCritical(coreData).noquote() << message << "error.domain:" << SqliteError::domain()
                                   << "error.code:" << error.extendedCode << "error.userInfo:" << error.description();
}

} // namespace StoreLog
