/*
 * Keeps one history position per target in a key-value store, as compact JSON, and reads it back
 * only when every field has the expected type and a usable value. Data that fails this reads the
 * same as no token at all.
 */
#include "HistoryToken.h"

#include "Coding/ReferenceDate.h"
#include "Settings/KeyValueStore.h"

#include <QJsonDocument>
#include <QJsonObject>

QByteArray HistoryToken::encoded() const
{
    QJsonObject object;
    object.insert(QStringLiteral("token"), token);
    object.insert(QStringLiteral("nsTimestamp"), ReferenceDate::toSeconds(nsTimestamp));
    object.insert(QStringLiteral("storeIdentifier"), storeIdentifier);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<HistoryToken> HistoryToken::decoded(const QByteArray &data)
{
    // Malformed JSON gives an empty object, whose missing values then fail the type checks below.
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    const QJsonValue token = object.value(QStringLiteral("token"));
    const QJsonValue timestamp = object.value(QStringLiteral("nsTimestamp"));
    const QJsonValue store = object.value(QStringLiteral("storeIdentifier"));
    if (!token.isDouble() || !timestamp.isDouble() || !store.isString())
        return std::nullopt;
    const double number = token.toDouble();
    // JSON numbers arrive as doubles, so a negative or fractional token is refused here: 12.5
    // becomes 12 as an integer and no longer equals itself.
    if (number < 0 || number != double(qint64(number)))
        return std::nullopt;
    const auto date = ReferenceDate::fromSeconds(timestamp.toDouble());
    if (!date)
        return std::nullopt;
    return HistoryToken{qint64(number), *date, store.toString()};
}

QString HistoryToken::key(const QString &targetIdentifier)
{
    return QStringLiteral("lastHistoryTransactionToken-") + targetIdentifier;
}

std::optional<HistoryToken> HistoryToken::lastHistoryToken(KeyValueStore &defaults, const QString &targetIdentifier)
{
    const auto data = defaults.data(key(targetIdentifier));
    return data ? decoded(*data) : std::nullopt;
}

bool HistoryToken::setLastHistoryToken(KeyValueStore &defaults, const std::optional<HistoryToken> &token,
    const QString &targetIdentifier)
{
    // Passing no token forgets the position, and that counts as success.
    if (!token) {
        defaults.removeObject(key(targetIdentifier));
        return true;
    }
    return defaults.setValue(key(targetIdentifier), token->encoded());
}
