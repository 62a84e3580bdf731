/*
 * Turns JSON bytes into readers, each holding one value, its coding path and a pointer to one
 * shared error slot. parse() makes the root; operator[], elements() and singleCase() step down and
 * hand on the same slot. Typed reads first pass expect(), and integers, UUIDs, dates, Base64 and
 * URLs then get a further check that records dataCorrupted. A failed read gives a default value
 * and the caller carries on, so the results mean something only once failed() has been checked.
 */
#include "Coding/JsonReader.h"

#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <limits>

JsonReader JsonReader::parse(const QByteArray &json)
{
    // QJsonDocument only takes an object or array at the top: wrap the text so
    // that a single coded value (an enumeration's raw value) reads too.
    QJsonParseError parseError;
    // The text "created" in quotes becomes an array of one string. The size check is needed
    // because the wrapping makes other input parse too: empty input gives an array of none, and
    // 1,2 an array of two.
    const QJsonDocument document = QJsonDocument::fromJson('[' + json + ']', &parseError);
    if (parseError.error != QJsonParseError::NoError || document.array().size() != 1) {
        JsonReader reader{QJsonValue()};
        reader.fail(CodingError::Kind::dataCorrupted,
                    QStringLiteral("The given data was not valid JSON."));
        return reader;
    }
    return JsonReader(document.array().first());
}

// Each root gets its own error slot, so separate documents do not affect one another.
JsonReader::JsonReader(const QJsonValue &root)
    : JsonReader(std::make_shared<State>(), root, {}, false)
{
}

JsonReader::JsonReader(std::shared_ptr<State> state, QJsonValue value, QStringList path, bool missing)
    : m_state(std::move(state))
    , m_value(std::move(value))
    , m_path(std::move(path))
    , m_missing(missing)
{
}

// Can be const because only the shared state behind the pointer changes. Keeping the first error
// matters, since later ones are often mere consequences of it.
void JsonReader::fail(CodingError::Kind kind, const QString &description) const
{
    if (!m_state->error)
        m_state->error = CodingError(kind, m_path, description);
}

JsonReader JsonReader::operator[](const QString &key) const
{
    QStringList path = m_path;
    path.append(key);
    // Stepping into a missing parent records the error at the parent's path, and the reader
    // returned for the child is marked missing as well.
    if (!expect(m_value.isObject(), "a keyed container"))
        return JsonReader(m_state, QJsonValue(), path, true);
    const QJsonObject object = m_value.toObject();
    const auto it = object.constFind(key);
    // No error is recorded here: only a later read decides whether absence matters, which is what
    // lets optional() accept it.
    if (it == object.constEnd())
        return JsonReader(m_state, QJsonValue(), path, true);
    return JsonReader(m_state, it.value(), path, false);
}

bool JsonReader::isAbsent() const
{
    return m_missing || m_value.isNull() || m_value.isUndefined();
}

bool JsonReader::expect(bool rightType, const char *typeName) const
{
    // Must come before the null test, because a missing member also carries a null value and would
    // otherwise be reported as valueNotFound.
    if (m_missing) {
        fail(CodingError::Kind::keyNotFound,
             QStringLiteral("No value associated with key \"%1\".").arg(m_path.value(m_path.size() - 1)));
        return false;
    }
    if (m_value.isNull() || m_value.isUndefined()) {
        fail(CodingError::Kind::valueNotFound,
             QStringLiteral("Expected %1 value but found null instead.").arg(QLatin1String(typeName)));
        return false;
    }
    if (!rightType) {
        fail(CodingError::Kind::typeMismatch,
             QStringLiteral("Expected to decode %1 but found another type instead.")
                 .arg(QLatin1String(typeName)));
        return false;
    }
    return true;
}

QStringList JsonReader::keys() const
{
    // An empty list can mean an empty object or a failed read; failed() tells them apart.
    return expect(m_value.isObject(), "a keyed container") ? m_value.toObject().keys() : QStringList();
}

void JsonReader::requireObject() const
{
    expect(m_value.isObject(), "a keyed container");
}

QString JsonReader::toString() const
{
    return expect(m_value.isString(), "String") ? m_value.toString() : QString();
}

bool JsonReader::toBool() const
{
    return expect(m_value.isBool(), "Bool") && m_value.toBool();
}

// QJsonValue keeps integers that fit qint64 exactly; other numbers are doubles.
qint64 JsonReader::toInt64() const
{
    if (!expect(m_value.isDouble(), "Int64"))
        return 0;
    const double number = m_value.toDouble();
    // toInteger() returns its argument when the number is not a whole qint64. The smallest qint64
    // serves as that marker but is also a legal value, so the double is compared too: 1.5 gives
    // the marker and fails, while -9223372036854775808 gives it and passes.
    const qint64 integer = m_value.toInteger(std::numeric_limits<qint64>::min());
    if (integer == std::numeric_limits<qint64>::min() && number != -9223372036854775808.0) {
        fail(CodingError::Kind::dataCorrupted,
             QStringLiteral("Parsed JSON number <%1> does not fit in Int64.").arg(QString::number(number)));
        return 0;
    }
    return integer;
}

quint64 JsonReader::toUInt64() const
{
    if (!expect(m_value.isDouble(), "UInt64"))
        return 0;
    const double number = m_value.toDouble();
    // Negative and fractional numbers both come out below zero here, fall past the range test
    // below, which starts at 2^63, and end in the error. The upper bound there excludes 2^64,
    // which quint64 cannot hold.
    const qint64 integer = m_value.toInteger(-1);
    if (integer >= 0)
        return quint64(integer);
    // Above qint64 only doubles remain; accept them while they are whole and in range.
    if (number >= 9223372036854775808.0 && number < 18446744073709551616.0 && number == std::trunc(number))
        return quint64(number);
    fail(CodingError::Kind::dataCorrupted,
         QStringLiteral("Parsed JSON number <%1> does not fit in UInt64.").arg(QString::number(number)));
    return 0;
}

double JsonReader::toDouble() const
{
    return expect(m_value.isDouble(), "Double") ? m_value.toDouble() : 0.0;
}

QUuid JsonReader::toUuid() const
{
    if (!expect(m_value.isString(), "String"))
        return QUuid();
    const std::optional<QUuid> uuid = UuidText::fromText(m_value.toString());
    if (!uuid) {
        fail(CodingError::Kind::dataCorrupted,
             QStringLiteral("Attempted to decode UUID from invalid UUID string."));
        return QUuid();
    }
    return *uuid;
}

QDateTime JsonReader::toDate() const
{
    if (!expect(m_value.isDouble(), "Double"))
        return QDateTime();
    // The range check lives in fromSeconds(), which gives no value beyond its limit.
    const std::optional<QDateTime> date = ReferenceDate::fromSeconds(m_value.toDouble());
    if (!date) {
        fail(CodingError::Kind::dataCorrupted, QStringLiteral("Date out of range."));
        return QDateTime();
    }
    return *date;
}

QByteArray JsonReader::toData() const
{
    if (!expect(m_value.isString(), "String"))
        return QByteArray();
    // Without the abort option, characters outside the Base64 alphabet would be skipped silently
    // and damaged text would yield wrong bytes.
    const auto decoded = QByteArray::fromBase64Encoding(m_value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        fail(CodingError::Kind::dataCorrupted, QStringLiteral("Encountered Data is not valid Base64."));
        return QByteArray();
    }
    return decoded.decoded;
}

QUrl JsonReader::toUrl() const
{
    if (!expect(m_value.isString(), "String"))
        return QUrl();
    // Strict mode refuses malformed text instead of repairing it. A text such as recipes/1 parses
    // as a valid URL but has no scheme, so isRelative() rejects it.
    const QUrl url(m_value.toString(), QUrl::StrictMode);
    if (m_value.toString().isEmpty() || !url.isValid() || url.isRelative()) {
        fail(CodingError::Kind::dataCorrupted, QStringLiteral("Invalid URL string."));
        return QUrl();
    }
    return url;
}

QList<JsonReader> JsonReader::elements() const
{
    QList<JsonReader> result;
    if (!expect(m_value.isArray(), "an unkeyed container"))
        return result;
    const QJsonArray array = m_value.toArray();
    result.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Each element extends its own copy of the path, so the third element of steps reports as
        // steps, 2. Elements are never marked missing; a null one fails as valueNotFound.
        QStringList path = m_path;
        path.append(QString::number(i));
        result.append(JsonReader(m_state, array.at(i), path, false));
    }
    return result;
}

std::optional<std::pair<int, JsonReader>> JsonReader::singleCase(const QStringList &caseNames) const
{
    if (!expect(m_value.isObject(), "a keyed container"))
        return std::nullopt;
    const QJsonObject object = m_value.toObject();
    int found = -1;
    int count = 0;
    // With the case names created and renamed, an object holding renamed and an unknown key v
    // gives count 1 and found 1. An object with neither name gives count 0 and one with both gives
    // 2; both fail.
    for (int i = 0; i < caseNames.size(); ++i) {
        if (object.contains(caseNames[i])) {
            found = i;
            ++count;
        }
    }
    if (count != 1) {
        fail(CodingError::Kind::typeMismatch, QStringLiteral("Invalid number of keys found, expected one."));
        return std::nullopt;
    }
    const JsonReader payload = (*this)[caseNames[found]];
    // A null payload or one that is a plain value fails here, so even a case without payload needs
    // an empty object.
    payload.requireObject();
    // This looks at the shared slot, so an error recorded earlier anywhere in the document also
    // gives no value, even if this case is well formed.
    if (failed())
        return std::nullopt;
    return std::pair<int, JsonReader>(found, payload);
}
