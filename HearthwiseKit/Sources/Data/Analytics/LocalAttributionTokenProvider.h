#pragma once

#include "Data/Analytics/AttributionTokenProvider.h"

// This system has no search-ads attribution service: there is never a token.
class LocalAttributionTokenProvider final : public AttributionTokenProvider
{
public:
    [[nodiscard]] std::variant<QString, Failure> attributionToken() override
    {
        return Failure{QStringLiteral("Search-ads attribution is not available on this system.")};
    }
};
