/*
 * Appends JSON text to one buffer while a stack of frames tracks the open containers. Values pass
 * through beforeValue(), which adds commas in arrays; in objects key() adds them, so it must
 * precede each member's value. The same frames supply the coding path when writeDouble() refuses a
 * number. Writing goes on after a refusal, so failed() has to be checked before the text is used,
 * and every begin call needs its matching end call.
 */
#include "Coding/JsonWriter.h"

#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"

#include <QLocale>

#include <cmath>

JsonWriter &JsonWriter::beginObject()
{
    // Runs before the new frame is pushed, because the comma and the count belong to the enclosing
    // container.
    beforeValue();
    m_json.append('{');
    m_frames.append(Frame{true, 0, {}});
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    // The nesting is checked by assertion only; the caller must close containers in reverse order
    // of opening.
    Q_ASSERT(!m_frames.isEmpty() && m_frames.last().isObject);
    m_frames.removeLast();
    m_json.append('}');
    return *this;
}

JsonWriter &JsonWriter::beginArray()
{
    beforeValue();
    m_json.append('[');
    m_frames.append(Frame{false, 0, {}});
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    Q_ASSERT(!m_frames.isEmpty() && !m_frames.last().isObject);
    m_frames.removeLast();
    m_json.append(']');
    return *this;
}

JsonWriter &JsonWriter::key(const QString &name)
{
    Q_ASSERT(!m_frames.isEmpty() && m_frames.last().isObject);
    // This reference is used only up to the append below, which may move the frames in memory.
    Frame &frame = m_frames.last();
    if (frame.count++ > 0)
        m_json.append(',');
    // Kept after the key is written, so that codingPath() can name the member whose value is being
    // written.
    frame.key = name;
    // The key is written like any string, but it is not a value of the object.
    m_frames.append(Frame{false, -1, {}});
    writeString(name);
    m_frames.removeLast();
    m_json.append(':');
    return *this;
}

// Inside an array, separates this value from the previous one; inside an object
// key() has already done so.
void JsonWriter::beforeValue()
{
    // Nothing separates values at the top level, so a document consists of one value.
    if (m_frames.isEmpty())
        return;
    Frame &frame = m_frames.last();
    if (frame.isObject || frame.count < 0)
        return;
    // For the array [7,8] the count goes from 0 to 1 without a comma, then from 1 to 2 with one.
    if (frame.count++ > 0)
        m_json.append(',');
}

QStringList JsonWriter::codingPath() const
{
    QStringList path;
    // beforeValue() has already counted the current array element, so its index is one less: a
    // refused third element of steps has count 3 and gives steps, 2.
    for (const Frame &frame : m_frames) {
        if (frame.isObject)
            path.append(frame.key);
        else if (frame.count > 0)
            path.append(QString::number(frame.count - 1));
    }
    return path;
}

JsonWriter &JsonWriter::writeNull()
{
    beforeValue();
    m_json.append("null");
    return *this;
}

JsonWriter &JsonWriter::writeBool(bool value)
{
    beforeValue();
    m_json.append(value ? "true" : "false");
    return *this;
}

JsonWriter &JsonWriter::writeInt(qint64 value)
{
    beforeValue();
    m_json.append(QByteArray::number(value));
    return *this;
}

JsonWriter &JsonWriter::writeUInt(quint64 value)
{
    beforeValue();
    m_json.append(QByteArray::number(value));
    return *this;
}

JsonWriter &JsonWriter::writeDouble(double value)
{
    // Must precede the check below, since the error path relies on the updated count.
    beforeValue();
    // JSON has no text for NaN or infinity. The null only fills the place so that the structure
    // stays intact.
    if (!std::isfinite(value)) {
        if (!m_error)
            m_error = CodingError(CodingError::Kind::invalidValue, codingPath(),
                                  QStringLiteral("Unable to encode %1 directly in JSON.")
                                      .arg(QString::number(value)));
        m_json.append("null");
        return *this;
    }
    // Below 2^53 every integral double is exact as a 64-bit integer.
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        m_json.append(QByteArray::number(qint64(value)));
    else
        m_json.append(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
    return *this;
}

JsonWriter &JsonWriter::writeString(const QString &value)
{
    beforeValue();
    static const char hex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(value.size() + 2);
    out.append('"');
    for (const char c : value.toUtf8()) {
        // Bytes of multi-byte UTF-8 characters are 0x80 and above. Where char is signed they would
        // be negative and be taken for control characters below.
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default:
            if (byte < 0x20) {
                out.append("\\u00");
                out.append(hex[byte >> 4]);
                out.append(hex[byte & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
    m_json.append(out);
    return *this;
}

JsonWriter &JsonWriter::writeUuid(const QUuid &value)
{
    return writeString(UuidText::toText(value));
}

JsonWriter &JsonWriter::writeDate(const QDateTime &value)
{
    // Whole seconds come out as integers; 1500 milliseconds after the reference date is written as
    // 1.5.
    return writeDouble(ReferenceDate::toSeconds(value));
}

JsonWriter &JsonWriter::writeData(const QByteArray &value)
{
    return writeString(QString::fromLatin1(value.toBase64()));
}

JsonWriter &JsonWriter::writeUrl(const QUrl &value)
{
    return writeString(value.toString(QUrl::FullyEncoded));
}

JsonWriter &JsonWriter::beginCase(const QString &caseName)
{
    // For the case renamed this writes {"renamed":{ and leaves two objects open, which endCase()
    // closes together.
    beginObject();
    key(caseName);
    return beginObject();
}

JsonWriter &JsonWriter::endCase()
{
    endObject();
    return endObject();
}
