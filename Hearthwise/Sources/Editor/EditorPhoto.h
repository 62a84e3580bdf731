#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// A picture in the editor: the image shown and, for a picture that came with the
// recipe, the bytes it was decoded from. A picture the user did not replace is saved
// with those bytes as they are, so opening and saving a recipe neither re-encodes its
// pictures nor changes them.
struct EditorPhoto
{
    QImage image;
    std::optional<QByteArray> source;

    // Bytes that do not decode keep their bytes but show no image.
    static EditorPhoto loaded(const std::optional<QByteArray> &data);
    static EditorPhoto picked(const QImage &image) { return {image, std::nullopt}; }

    bool hasImage() const { return !image.isNull(); }
    bool needsEncoding() const { return !source && hasImage(); }
    // The bytes to save: the source as it came, or the image as JPEG at the highest
    // quality; none without a picture or when encoding fails. Slow for a new picture:
    // call it off the main thread.
    std::optional<QByteArray> bytes() const;

    static std::optional<QByteArray> jpeg(const QImage &image);
};
