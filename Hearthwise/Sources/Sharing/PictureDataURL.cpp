/*
 * Writes a picture as a data: URL. The constructor settles the prefix, and the Base64 is made anew
 * at each text() or appendTo(). Both the length and the buffer come from base64Length(), so the
 * encoder fills exactly the room made for it.
 */
#include "Sharing/PictureDataURL.h"

#include "Utilities/PictureFormat.h"

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

qsizetype base64Length(qsizetype bytes)
{
    // Rounds up to whole groups of three: 4 bytes give 6 / 3 * 4 = 8 characters, and 0 bytes give
    // 0.
    return (bytes + 2) / 3 * 4;
}

// Standard Base64 (RFC 4648) with padding, into a buffer of base64Length(size) bytes.
void encodeBase64(const uchar *in, qsizetype size, char *out)
{
    qsizetype i = 0;
    for (; i + 3 <= size; i += 3) {
        const quint32 group = quint32(in[i]) << 16 | quint32(in[i + 1]) << 8 | in[i + 2];
        *out++ = alphabet[group >> 18];
        *out++ = alphabet[(group >> 12) & 63];
        *out++ = alphabet[(group >> 6) & 63];
        *out++ = alphabet[group & 63];
    }
    if (i == size)
        return;
    // One or two bytes are left here. The single byte 77 gives indexes 19 and 16, hence "TQ==".
    const bool two = i + 1 < size;
    const quint32 group = quint32(in[i]) << 16 | (two ? quint32(in[i + 1]) << 8 : 0);
    *out++ = alphabet[group >> 18];
    *out++ = alphabet[(group >> 12) & 63];
    *out++ = two ? alphabet[(group >> 6) & 63] : '=';
    *out++ = '=';
}

} // namespace

PictureDataURL::PictureDataURL(const QByteArray &bytes)
    : m_bytes(bytes), m_prefix("data:" + PictureFormat::mediaType(bytes).toLatin1() + ";base64,")
{
}

qsizetype PictureDataURL::length() const
{
    return m_prefix.size() + base64Length(m_bytes.size());
}

QByteArray PictureDataURL::text() const
{
    QByteArray out;
    appendTo(out);
    return out;
}

void PictureDataURL::appendTo(QByteArray &out) const
{
    out.append(m_prefix);
    const qsizetype start = out.size();
    // resize() leaves the new bytes as they are: the encoder writes each once.
    out.resize(start + base64Length(m_bytes.size()));
    // The data pointer is taken after the resize, which may move the buffer.
    encodeBase64(reinterpret_cast<const uchar *>(m_bytes.constData()), m_bytes.size(), out.data() + start);
}
