#pragma once

#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

class SqliteDatabase;

// The stored recipe that was saved from a web address: the oldest one whose source
// address is exactly this one (another spelling of the address is another page). The
// store keeps an index of the addresses, so a look-up after every store change costs
// one index search however many recipes there are, not a pass over all of them.
namespace SourceUrlLookup {

// The statement; its one argument is the address as the store keeps it.
QString sql();
[[nodiscard]] std::optional<QUuid> find(SqliteDatabase &database, const QUrl &url);

} // namespace SourceUrlLookup
