#pragma once

#include "Settings/Setting.h"

#include <QString>

class AppRemoteConfig;

// The outside addresses of the profile pages and the support address: settings
// that the remote configuration can change ("setting_" + the name in snake case),
// with the project's own pages as their defaults.
class ProfileLinks
{
public:
    explicit ProfileLinks(const AppRemoteConfig &remoteConfig);

    const Setting<QString> featureBoardURL;
    const Setting<QString> featureBoardRussianURL;
    const Setting<QString> termsOfUseURL;
    const Setting<QString> privacyPolicyURL;
    const Setting<QString> reviewURL;
    const Setting<QString> betaURL;
    const Setting<QString> storeURL;
    const Setting<QString> vkURL;
    const Setting<QString> twitterURL;
    const Setting<QString> facebookURL;
    const Setting<QString> supportEmail;
    // Ends in a slash; the widgets article's language and identifier follow.
    const Setting<QString> vendorSupportBaseURL;
};
