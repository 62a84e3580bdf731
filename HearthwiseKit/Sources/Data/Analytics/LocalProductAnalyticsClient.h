#pragma once

#include "Data/Analytics/JsonLinesOutbox.h"
#include "Data/Analytics/ProductAnalyticsClient.h"

// The product-analytics client on this system: what would be sent is appended to
// "Analytics/product-analytics.jsonl" in the app group. The API key is never written.
class LocalProductAnalyticsClient final : public ProductAnalyticsClient
{
public:
    explicit LocalProductAnalyticsClient(
        QString filePath = JsonLinesOutbox::pathInAppGroup(QStringLiteral("product-analytics.jsonl")));

    void start(const QString &apiKey, const QString &userId) override;
    void logEvent(const QString &name, const std::optional<QVariantMap> &parameters) override;
    void setUserProperties(const QVariantMap &properties) override;

private:
    JsonLinesOutbox m_outbox;
};
