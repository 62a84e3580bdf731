#pragma once

#include "Data/Analytics/AppBackendClient.h"
#include "Data/Analytics/AttributionTokenProvider.h"
#include "Data/Analytics/ProductAnalyticsClient.h"
#include "Environment/AppEnvironment.h"

#include <Core/Logger.h>

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <optional>
#include <source_location>

// The one way every program reports usage: it starts the outside analytics and
// crash-reporting clients, logs every event and, in release configurations only,
// sends it to both analytics services, sets user properties (in every
// configuration), checks the installation client's token, and asks once per launch
// whether the install came from a search ad.
//
// Class-level only. The outside clients are process-wide; the program may replace
// them (tests do) before setup(). Every operation may be called from any thread.
class AnalyticsGateway
{
public:
    AnalyticsGateway() = delete;

    struct Dependencies
    {
        std::shared_ptr<ProductAnalyticsClient> productAnalytics;
        std::shared_ptr<AppBackendClient> appBackend;
        std::shared_ptr<AttributionTokenProvider> attributionToken;
        // The framework's logger ("SavoroKit") unless a test gives another.
        Scrivano::Logger logger;
        AppEnvironment::Configuration configuration;
        // Build settings: the product-analytics API key and the attribution endpoint.
        QString productAnalyticsAPIKey;
        QUrl attributionEndpoint;
        std::chrono::milliseconds attributionTimeout;
    };

    // This system's forms: outside clients that write what they would send to files
    // in the app group; the running configuration; the build's settings.
    static Dependencies localDependencies();
    static void setDependencies(Dependencies dependencies);
    static Dependencies dependencies();

    static void setup();
    // Asks the installation client for its auth token and id and logs the outcome;
    // the token itself is never written anywhere.
    static void prepareTokens();
    static void logEvent(const QString &name, const std::optional<QVariantMap> &parameters = std::nullopt,
                         Scrivano::CallSite site = std::source_location::current());
    static void setUserProperties(const QVariantMap &properties);
    // Starts the search-ads attribution request and returns at once; its outcome only
    // reaches the log (and, for a real campaign, one event).
    static void requestAndSendAttributionData();

    // The campaign id the attribution service answers for installs not from an ad.
    static constexpr qint64 placeholderCampaignId = 1234567890;

private:
    static void handleAttribution(const QVariantMap &attribution);
};
