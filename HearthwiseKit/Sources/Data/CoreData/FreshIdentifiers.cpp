/*
 * Seeds one generator from the system's and turns 16 of its bytes at a time into a UUID.
 */
#include "FreshIdentifiers.h"

#include <QByteArray>

namespace {

QRandomGenerator seeded()
{
    quint32 seed[8];
    QRandomGenerator::system()->fillRange(seed);
    return QRandomGenerator(seed, 8);
}

} // namespace

FreshIdentifiers::FreshIdentifiers()
    : m_random(seeded())
{
}

QUuid FreshIdentifiers::next()
{
    quint64 words[2] = {m_random.generate64(), m_random.generate64()};
    auto *bytes = reinterpret_cast<unsigned char *>(words);
    // The masks fix six bits and leave 122 random: 0xAB here becomes 0x4B.
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // RFC 4122 variant
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char *>(bytes), 16));
}
