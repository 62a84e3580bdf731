#include "UserDefault.h"

#include "Environment/AppEnvironment.h"
#include "Settings/UbiquitousKeyValueStore.h"
#include "Settings/UserDefaults.h"
#include "Utilities/FoundationLog.h"

namespace UserDefaultDetail {

KeyValueStore &effectiveStore(KeyValueStore &named)
{
    if (AppEnvironment::configuration().isTesting())
        return UserDefaults::standard();
    return named;
}

KeyValueStore *asCloudStore(KeyValueStore &store)
{
    return qobject_cast<UbiquitousKeyValueStore *>(&store);
}

void logEncodingFailure(const QString &key)
{
    FoundationLog::error(QStringLiteral("Cannot encode the value of %1; the key is removed").arg(key));
}

} // namespace UserDefaultDetail
