/*
 * Ties each setting to the name its remote key is built from and to the value used when the remote
 * configuration gives none: every switch is on, and the feed list comes from a bundled JSON file.
 */
#include "SettingsService.h"

#include "Environment/KitResources.h"
#include "Logging/ProgramLoggers.h"

#include <QFile>
#include <QJsonDocument>

SettingsService::SettingsService(const AppRemoteConfig &remoteConfig)
    : discoverEnabled(remoteConfig, QStringLiteral("discoverEnabled"), true),
      discoverFeedURLList(remoteConfig, QStringLiteral("discoverFeedURLList"), defaultDiscoverFeedURLList()),
      sharePreviewEnabled(remoteConfig, QStringLiteral("sharePreviewEnabled"), true),
      sharePDFEnabled(remoteConfig, QStringLiteral("sharePDFEnabled"), true),
      shareImageEnabled(remoteConfig, QStringLiteral("shareImageEnabled"), true),
      shareMarkdownEnabled(remoteConfig, QStringLiteral("shareMarkdownEnabled"), true),
      shareTextEnabled(remoteConfig, QStringLiteral("shareTextEnabled"), true),
      shareLinkEnabled(remoteConfig, QStringLiteral("shareLinkEnabled"), true)
{
}

SettingsService::FeedURLList SettingsService::defaultDiscoverFeedURLList()
{
    static const FeedURLList defaults = [] {
        QFile file(KitResources::filePath(QStringLiteral("Settings/DiscoverFeedURLList.json")));
        if (!file.open(QIODevice::ReadOnly)) {
            ProgramLoggers::kit().critical("The built-in Discover feeds are missing", Scrivano::Category::general);
            return FeedURLList();
        }
        // A file that is not a JSON object turns into an empty object here and so an empty map. A
        // language whose value is not an array fails the whole read, while an unusable address
        // drops only itself.
        return SettingValue<FeedURLList>::read(QJsonDocument::fromJson(file.readAll()).object())
            .value_or(FeedURLList());
    }();
    return defaults;
}
