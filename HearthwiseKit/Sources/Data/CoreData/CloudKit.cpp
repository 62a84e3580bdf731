/*
 * Turns the integer build option into one of two environments, with production for a value that
 * names neither: a build set to 2 gets development, one set to 3 gets production.
 */
#include "CloudKit.h"

#ifndef SAVORO_CLOUDKIT_ENVIRONMENT
// Takes effect when the build defines no value itself.
#define SAVORO_CLOUDKIT_ENVIRONMENT 1
#endif

std::optional<CloudKit::Environment> CloudKit::environmentFromRawValue(qint64 rawValue)
{
    if (rawValue == qint64(Environment::production))
        return Environment::production;
    if (rawValue == qint64(Environment::development))
        return Environment::development;
    return std::nullopt;
}

qint64 CloudKit::configuredEnvironmentRawValue()
{
    const qint64 configured = SAVORO_CLOUDKIT_ENVIRONMENT;
    // Tests whether the optional holds a value, not the value itself.
    return environmentFromRawValue(configured) ? configured : qint64(Environment::production);
}

CloudKit::Environment CloudKit::environment()
{
    return configuredEnvironmentRawValue() == qint64(Environment::development) ? Environment::development
                                                                                 : Environment::production;
}
