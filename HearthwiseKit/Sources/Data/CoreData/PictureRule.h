#pragma once

#include <QByteArray>

// How a picture is stored: one whose longer side is above 1024 pixels is scaled down to
// 1024 and stored as JPEG; any other bytes (small pictures, bytes that do not decode)
// are stored as they come. The digest of the source bytes is stored beside the result,
// so that saving the same source again reuses the result without decoding it.
namespace PictureRule {

inline constexpr int largestSide = 1024;

QByteArray prepared(const QByteArray &source);
QByteArray sourceDigest(const QByteArray &source);

} // namespace PictureRule
