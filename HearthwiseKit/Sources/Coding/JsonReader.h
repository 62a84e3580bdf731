#pragma once

#include "Coding/CodingError.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// Reads one value of a parsed JSON document at a coding path. Readers made from
// one another share their first error: a read that fails records a CodingError
// naming the key and returns an empty value, every later failure is ignored, and
// the caller checks failed() once at the end.
//
//     JsonReader in = JsonReader::parse(bytes);
//     item.id = in["id"].toUuid();
//     item.note = in["note"].optional(&JsonReader::toString);
//     item.steps = in["steps"].list(&Step::decode);
//     if (in.failed()) return in.error();
//
// A member that is missing or null is "absent": optional() reads it as no value,
// the to...() readers fail with keyNotFound or valueNotFound.
class JsonReader
{
public:
    // Any JSON text, also a single value; text that is not JSON fails as dataCorrupted.
    static JsonReader parse(const QByteArray &json);
    explicit JsonReader(const QJsonValue &root);

    // The member `key` of this object (a type mismatch when this is no object).
    JsonReader operator[](const QString &key) const;

    bool isAbsent() const;
    bool isObject() const { return m_value.isObject(); }
    // The member names of this object (sorted: Qt keeps no document order).
    QStringList keys() const;

    QString toString() const;
    bool toBool() const;
    qint64 toInt64() const;
    quint64 toUInt64() const;
    double toDouble() const;
    QUuid toUuid() const;         // strict UUID text, either case
    QDateTime toDate() const;     // seconds since 2001-01-01 UTC
    QByteArray toData() const;    // Base64
    QUrl toUrl() const;           // an absolute URL text
    // Fails with a type mismatch unless this is an object; for payload objects
    // whose members are all optional or that carry nothing.
    void requireObject() const;

    // The elements of this array, each with its index on the coding path.
    QList<JsonReader> elements() const;

    // `read(element)` for every element of this array.
    template <typename Read>
    auto list(Read read) const
    {
        using T = std::decay_t<std::invoke_result_t<Read, const JsonReader &>>;
        QList<T> values;
        for (const JsonReader &element : elements())
            values.append(std::invoke(read, element));
        return values;
    }

    // No value when absent, otherwise `read(*this)`.
    template <typename Read>
    auto optional(Read read) const
    {
        using T = std::decay_t<std::invoke_result_t<Read, const JsonReader &>>;
        return isAbsent() ? std::optional<T>() : std::optional<T>(std::invoke(read, *this));
    }

    // Reads an enumeration with payloads: this must be an object holding exactly
    // one member whose key is one of `caseNames` (other keys are not counted),
    // else it fails with a type mismatch "Invalid number of keys found, expected
    // one.". Gives the index of that case in `caseNames` and its payload reader,
    // or no value on failure.
    [[nodiscard]] std::optional<std::pair<int, JsonReader>> singleCase(const QStringList &caseNames) const;

    // Records an error at this reader's path, unless one is already recorded.
    void fail(CodingError::Kind kind, const QString &description) const;

    bool failed() const { return m_state->error.has_value(); }
    CodingError error() const { return m_state->error.value_or(CodingError()); }
    QStringList codingPath() const { return m_path; }

private:
    struct State {
        std::optional<CodingError> error;
    };

    JsonReader(std::shared_ptr<State> state, QJsonValue value, QStringList path, bool missing);

    // False (after recording the error) when this value is absent or has the wrong type.
    bool expect(bool rightType, const char *typeName) const;

    std::shared_ptr<State> m_state;
    QJsonValue m_value;
    QStringList m_path;
    bool m_missing = false;
};
