/*
 * Converts variants into three forms: normalised values for structured parameters, a single text
 * for user properties, and a printed form for the log. All three sort a value into map, list or
 * single value with the same helpers, and they share description() for single values, so a date or
 * UUID reads the same in each unless it sits inside JSON. normalized() and printed() recurse
 * through nested collections, while text() leaves nesting to Qt's JSON conversion.
 */
#include "Data/Analytics/AnalyticsParameters.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QUrl>
#include <QUuid>

namespace AnalyticsParameters {

namespace {

// Booleans and single-precision numbers are left out on purpose of this list's effect:
// normalized() turns them into text.
bool isInteger(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Each type accepted here must be convertible by toMap(), which the callers use next. Hashes and
// JSON objects therefore come out as maps sorted by key.
bool isMap(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash
           || value.typeId() == QMetaType::QJsonObject;
}

bool isList(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList
           || value.typeId() == QMetaType::QJsonArray;
}

// Gives the shortest digits that read back as the same double: 0.1 stays "0.1" and 2.0 becomes
// "2".
QString numberText(double number)
{
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

QString quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled first; in the other order, the backslash added before each quote
    // would itself be doubled.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

QVariantMap normalized(const QVariantMap &parameters)
{
    QVariantMap result;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        result.insert(it.key(), normalized(it.value()));
    return result;
}

// For example, {"on": true, "n": 3} becomes {"on": "true", "n": 3}, and an invalid variant becomes
// "nil". Nested maps go through the map overload, which calls back here for each value.
QVariant normalized(const QVariant &value)
{
    if (isInteger(value) || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::QString)
        return value;
    if (isMap(value))
        return normalized(value.toMap());
    if (isList(value)) {
        QVariantList list;
        for (const QVariant &element : value.toList())
            list.append(normalized(element));
        return list;
    }
    return text(value);
}

QString text(const QVariant &value)
{
    // Values inside the collection are not normalised first, so a nested true stays a JSON boolean
    // here.
    if (isMap(value))
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
    if (isList(value))
        return QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(value.toList())).toJson(QJsonDocument::Compact));
    return description(value);
}

QString description(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("nil");
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QUuid:
        return value.toUuid().toString(QUuid::WithoutBraces).toUpper();
    case QMetaType::QDateTime:
        // The "+0000" is literal text in the format, so the time must be converted to UTC first:
        // 14:00 at +02:00 prints as 12:00:00 +0000.
        return value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss '+0000'"));
    case QMetaType::QUrl:
        return value.toUrl().toString();
    default:
        break;
    }
    if (value.canConvert<QString>())
        return value.toString();
    // A type with no text conversion is shown by its type name, so the result still says
    // something.
    return QString::fromLatin1(value.typeName());
}

QString printed(const QVariant &value)
{
    if (isMap(value)) {
        const QVariantMap map = value.toMap();
        // Tells an empty map, "[:]", from an empty list, "[]".
        if (map.isEmpty())
            return QStringLiteral("[:]");
        QStringList entries;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            entries.append(quoted(it.key()) + QStringLiteral(": ") + printed(it.value()));
        return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (isList(value)) {
        QStringList elements;
        for (const QVariant &element : value.toList())
            elements.append(printed(element));
        return QLatin1Char('[') + elements.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    // Quoting keeps the text "1" distinct from the number 1 in the log.
    if (value.typeId() == QMetaType::QString)
        return quoted(value.toString());
    return description(value);
}

} // namespace AnalyticsParameters
