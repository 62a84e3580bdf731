/*
 * Picks the store a UserDefault works on and tells whether it is the cloud one.
 */
#include "UserDefault.h"

#include "Environment/AppEnvironment.h"
#include "Settings/UbiquitousKeyValueStore.h"
#include "Settings/UserDefaults.h"
#include "Logging/ProgramLoggers.h"

namespace UserDefaultDetail {

KeyValueStore &effectiveStore(KeyValueStore &named)
{
    if (AppEnvironment::configuration().isTesting())
        return UserDefaults::standard();
    return named;
}

KeyValueStore *asCloudStore(KeyValueStore &store)
{
    // Null for any other store, and so in testing too, where the standard defaults take its place
    // and nothing is observed.
    return qobject_cast<UbiquitousKeyValueStore *>(&store);
}

void logEncodingFailure(const QString &key)
{
    ProgramLoggers::kit().error(
        QStringLiteral("Cannot encode the value of %1; the key is removed").arg(key).toStdString(),
        Scrivano::Category::general);
}

} // namespace UserDefaultDetail
