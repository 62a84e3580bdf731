#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class KeyValueStore;

// How far a program has merged the store's history: the number of the last transaction
// it merged (numbers only grow, so a clock set back can neither skip nor repeat a
// change) with that transaction's time, and the store it belongs to, so a token left
// from a deleted store does not hide the new store's history. Kept in the app group's
// suite under "lastHistoryTransactionToken-" followed by the program's target.
struct HistoryToken
{
    qint64 token = 0;
    QDateTime nsTimestamp;
    QString storeIdentifier;

    QByteArray encoded() const;
    // No token for data that does not hold all three fields.
    [[nodiscard]] static std::optional<HistoryToken> decoded(const QByteArray &data);

    static QString key(const QString &targetIdentifier);
    // No token when the key is missing or its data does not decode.
    [[nodiscard]] static std::optional<HistoryToken> lastHistoryToken(KeyValueStore &defaults, const QString &targetIdentifier);
    // No token removes the key; false when the suite refused the value.
    [[nodiscard]] static bool setLastHistoryToken(KeyValueStore &defaults, const std::optional<HistoryToken> &token,
        const QString &targetIdentifier);

    bool operator==(const HistoryToken &) const = default;
};
