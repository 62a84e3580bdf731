/*
 * Formats a failure as one log line, leaving out an empty context.
 */
#include "SqliteError.h"

QString SqliteError::description() const
{
    QString text = context.isEmpty() ? message : context + QStringLiteral(": ") + message;
    // Only the suffix goes through arg(), so a "%1" inside the SQL or message stays untouched.
    return text + QStringLiteral(" (code %1)").arg(extendedCode);
}

QString SqliteError::domain()
{
    return QStringLiteral("SQLite");
}
