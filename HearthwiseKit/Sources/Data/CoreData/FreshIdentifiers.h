#pragma once

#include <QRandomGenerator>
#include <QUuid>

// New random (version 4) identifiers for the children of records read from the store,
// which get new ones on every read. A generator seeded once from the system's entropy
// makes them cheap: a read of ten thousand recipes needs two hundred thousand.
class FreshIdentifiers
{
public:
    FreshIdentifiers();
    QUuid next();

private:
    QRandomGenerator m_random;
};
