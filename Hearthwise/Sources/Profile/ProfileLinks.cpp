/*
 * Binds the profile's link and support settings to their remote configuration keys and built-in
 * defaults. The constructor is the one place where a key meets its default; after that the members
 * are constant and readers ask them for a value.
 */
#include "Profile/ProfileLinks.h"

namespace {

// Makes a default address below the project's site. The path is joined as it stands, so it has no
// leading slash; "ru/ideas" lands two levels down, and an empty path gives the site's start page.
QString page(const char *path)
{
    return QStringLiteral("https://tolmerin.dev/savoro/") + QString::fromLatin1(path);
}

} // namespace

ProfileLinks::ProfileLinks(const AppRemoteConfig &remoteConfig)
    : featureBoardURL(remoteConfig, QStringLiteral("profileFeatureBoardURL"), page("ideas"))
    , featureBoardRussianURL(remoteConfig, QStringLiteral("profileFeatureBoardRussianURL"), page("ru/ideas"))
    , termsOfUseURL(remoteConfig, QStringLiteral("profileTermsOfUseURL"), page("terms"))
    , privacyPolicyURL(remoteConfig, QStringLiteral("profilePrivacyPolicyURL"), page("privacy"))
    , reviewURL(remoteConfig, QStringLiteral("profileReviewURL"), page("review"))
    , betaURL(remoteConfig, QStringLiteral("profileBetaURL"), page("beta"))
    , storeURL(remoteConfig, QStringLiteral("profileStoreURL"), page(""))
    , vkURL(remoteConfig, QStringLiteral("profileVkURL"), QStringLiteral("https://vk.com/savoro_app"))
    , twitterURL(remoteConfig, QStringLiteral("profileTwitterURL"), QStringLiteral("https://twitter.com/savoro_app"))
    , facebookURL(remoteConfig, QStringLiteral("profileFacebookURL"), QStringLiteral("https://facebook.com/savoro.app"))
    , supportEmail(remoteConfig, QStringLiteral("profileSupportEmail"), QStringLiteral("support@tolmerin.dev"))
    , vendorSupportBaseURL(remoteConfig, QStringLiteral("profileVendorSupportBaseURL"), page("help/"))
{
}
