#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The product-analytics service's client: started once per program, then given
// events and user properties exactly as the gateway hands them over.
class ProductAnalyticsClient
{
public:
    virtual ~ProductAnalyticsClient() = default;

    virtual void start(const QString &apiKey, const QString &userId) = 0;
    // Parameters as the caller gave them (not normalised); none when absent.
    virtual void logEvent(const QString &name, const std::optional<QVariantMap> &parameters) = 0;
    virtual void setUserProperties(const QVariantMap &properties) = 0;
};
