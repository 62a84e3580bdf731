#pragma once

#include "Coding/CodingError.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

// Writes compact UTF-8 JSON text (no blanks, no line breaks) with the members of
// each object in the order they are written; QJsonObject would sort them.
//
//     JsonWriter w;
//     w.beginObject();
//     w.key("kind").writeString("created");
//     w.key("ascending").writeBool(false);
//     w.endObject();
//     w.json();   // {"kind":"created","ascending":false}
//
// The first value the writer refuses (a number that is not finite) is kept as
// error() with the coding path where it stood; the text is then unusable.
class JsonWriter
{
public:
    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();

    // Names the next value inside an object.
    JsonWriter &key(const QString &name);

    JsonWriter &writeNull();
    JsonWriter &writeBool(bool value);
    JsonWriter &writeInt(qint64 value);
    JsonWriter &writeUInt(quint64 value);
    // Integral numbers are written without a fraction (1800, not 1800.0), others
    // as the shortest text that reads back as the same number.
    JsonWriter &writeDouble(double value);
    JsonWriter &writeString(const QString &value);

    // The shared conventions of every coded form.
    JsonWriter &writeUuid(const QUuid &value);     // upper-case UUID text
    JsonWriter &writeDate(const QDateTime &value); // seconds since 2001-01-01 UTC
    JsonWriter &writeData(const QByteArray &value); // Base64 with padding
    JsonWriter &writeUrl(const QUrl &value);       // the absolute, encoded text

    // A value of an enumeration with payloads: an object with the single member
    // `caseName` whose value is the payload object. Write the payload members
    // between the two calls (none for a case without payload).
    JsonWriter &beginCase(const QString &caseName);
    JsonWriter &endCase();

    bool failed() const { return m_error.has_value(); }
    const std::optional<CodingError> &error() const { return m_error; }

    // The text written so far.
    const QByteArray &json() const { return m_json; }

private:
    struct Frame {
        bool isObject = false;
        int count = 0;
        QString key;
    };

    void beforeValue();
    QStringList codingPath() const;

    QByteArray m_json;
    QList<Frame> m_frames;
    std::optional<CodingError> m_error;
};
