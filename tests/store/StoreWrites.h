#pragma once

// Helpers for the write tests: waiting for an asynchronous write, reopening a store
// file, counting rows.

#include "StoreFixture.h"

#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/StoreValues.h"

#include <QBuffer>
#include <QImage>
#include <QMetaEnum>

namespace StoreWrites {

using Outcome = CoreDataService::WriteOutcome;

// Starts a write that reports through a completion and waits for its outcome.
template <typename Start>
std::optional<Outcome> awaitWrite(Start start)
{
    std::optional<Outcome> outcome;
    start([&](Outcome value) { outcome = value; });
    if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 10000))
        return std::nullopt;
    return outcome;
}

inline std::optional<Outcome> save(CoreDataService &service, const Recipe &recipe, bool withImages = true,
    RecipeWriter::Mode mode = RecipeWriter::Mode::insertOrUpdate)
{
    return awaitWrite([&](auto done) { service.saveRecipe(recipe, withImages, done, mode); });
}

// A second service on the same store file, as the next start of a program would open it.
inline std::unique_ptr<CoreDataService> reopened(const QString &storeName = QStringLiteral("Hearthwise"))
{
    return StoreFixture::loadedService(AppTarget::tests, false, storeName);
}

inline qint64 count(CoreDataService &service, const QString &sql)
{
    SqliteStatement statement = service.readContext()->database().prepare(sql);
    return statement.step() == SqliteStatement::Step::Row ? statement.int64(0) : -1;
}

inline qint64 rows(CoreDataService &service, const QString &table)
{
    return count(service, QStringLiteral("SELECT count(*) FROM ") + table);
}

inline QByteArray picture(int width, int height, const char *format = "PNG")
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace StoreWrites

namespace QTest {
template <>
inline char *toString(const std::optional<CoreDataService::WriteOutcome> &outcome)
{
    if (!outcome)
        return qstrdup("no outcome");
    return qstrdup(QMetaEnum::fromType<CoreDataService::WriteOutcome>().valueToKey(int(*outcome)));
}
} // namespace QTest
