#pragma once

#include <QByteArray>
#include <QString>

// A picture embedded in a page as a data: URL, labelled with the media type that its
// bytes show (JPEG, PNG, WebP, GIF), since stored pictures are not all JPEG. It keeps
// the picture's bytes (shared, not copied) and writes the URL's text straight into the
// page: a page of many photos holds megabytes of Base64, written once.
class PictureDataURL
{
public:
    explicit PictureDataURL(const QByteArray &bytes);

    // "data:" + the media type + ";base64," + the bytes in Base64 with padding, whole.
    QByteArray text() const;
    // Appends text() to `out`.
    void appendTo(QByteArray &out) const;
    // The length of text().
    qsizetype length() const;

    bool operator==(const PictureDataURL &other) const { return m_bytes == other.m_bytes; }

private:
    QByteArray m_bytes;
    QByteArray m_prefix;
};
