#pragma once

#include "Settings/Setting.h"

#include <QList>
#include <QMap>
#include <QUrl>

// The remotely configurable switches and lists of the app. Each setting reads the
// remote configuration it was made with, which must outlive it.
class SettingsService
{
public:
    // Language code ("en") to the Discover feeds of that language.
    using FeedURLList = QMap<QString, QList<QUrl>>;

    explicit SettingsService(const AppRemoteConfig &remoteConfig);

    // The built-in Discover feeds, shipped with the kit's resources.
    static FeedURLList defaultDiscoverFeedURLList();

    const Setting<bool> discoverEnabled;
    const Setting<FeedURLList> discoverFeedURLList;
    const Setting<bool> sharePreviewEnabled;
    const Setting<bool> sharePDFEnabled;
    const Setting<bool> shareImageEnabled;
    const Setting<bool> shareMarkdownEnabled;
    const Setting<bool> shareTextEnabled;
    const Setting<bool> shareLinkEnabled;
};
