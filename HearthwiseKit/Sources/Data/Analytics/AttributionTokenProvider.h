#pragma once

#include <QString>

#include <variant>

// The platform's search-ads attribution token.
class AttributionTokenProvider
{
public:
    struct Failure
    {
        QString description;
    };

    virtual ~AttributionTokenProvider() = default;

    // The token, or why there is none.
    [[nodiscard]] virtual std::variant<QString, Failure> attributionToken() = 0;
};
