/*
 * Passes lines through a Logger and an OSLogHandler into a system log that records them in memory,
 * then checks the subsystem, category, level and text that arrive. There is no flush between
 * logging and checking, so the test relies on write() having run by the time a log call returns.
 */
#include <Core/Logger.h>
#include <Handlers/MultiLogHandler.h>
#include <Handlers/OSLogHandler.h>

#include <QTest>

#include <mutex>

using namespace Scrivano;

// Has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(Scrivano::Level)

namespace {

class RecordingSystemLog final : public SystemLog
{
public:
    struct Entry
    {
        std::string subsystem, category;
        Level level;
        std::string text;
    };

    void write(std::string_view subsystem, std::string_view category, Level level, std::string_view text) override
    {
        std::lock_guard lock(mutex);
        // The views are copied into strings because the entries outlive the call.
        entries.push_back({std::string(subsystem), std::string(category), level, std::string(text)});
    }

    std::mutex mutex;
    std::vector<Entry> entries;
};

} // namespace

class TestSystemLog : public QObject
{
    Q_OBJECT

private slots:
    void linesKeepTheirCategoryAndLevel();
};

void TestSystemLog::linesKeepTheirCategoryAndLevel()
{
    auto systemLog = std::make_shared<RecordingSystemLog>();
    Logger logger("SavoroKit", std::make_shared<OSLogHandler>("SavoroKit", systemLog));
    logger.info("Store loaded", Category::coreData, std::nullopt,
                CallSite("/src/Data/CoreDataService.cpp", "loadStore", 3));
    logger.warning("Slow answer", Category::network, std::nullopt, CallSite("Fetcher.cpp", "fetch", 9));
    logger.logUncategorised(Level::notice, "No category", std::nullopt, CallSite("Main.cpp", "main", 1));
    logger.debug("Dropped by the logger", Category::ui);

    // Four calls but three entries, as the debug line is dropped. Checking the size first keeps
    // the indexing below in range.
    QCOMPARE(systemLog->entries.size(), 3u);
    const auto &first = systemLog->entries[0];
    QCOMPARE(QString::fromStdString(first.subsystem), QStringLiteral("SavoroKit"));
    QCOMPARE(QString::fromStdString(first.category), QStringLiteral("CoreData"));
    QCOMPARE(first.level, Level::info);
    // No timestamp, level label or subsystem: the system log records those itself.
    QCOMPARE(QString::fromStdString(first.text), QStringLiteral("Store loaded [CoreDataService.loadStore]"));
    QCOMPARE(QString::fromStdString(systemLog->entries[1].category), QStringLiteral("Network"));
    QCOMPARE(QString::fromStdString(systemLog->entries[2].category), QStringLiteral("default"));
}

QTEST_GUILESS_MAIN(TestSystemLog)
#include "tst_systemlog.moc"
