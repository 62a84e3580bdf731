#pragma once

#include "CrashReporting/CrashReporter.h"
#include "Dispatch/SerialQueue.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Scrivano {

// The crash-reporting client on Linux: what would travel with a crash report is kept
// as JSON lines in one file that all programs share,
//   {"breadcrumb":"<line>"}
//   {"nonFatal":{"domain":"…","code":3,"userInfo":{"key":"value"}}}
// written on a queue of its own and cut back to its newest half whenever it grows
// past `maxBytes`.
class FileCrashReporter final : public CrashReporter
{
public:
    FileCrashReporter(std::filesystem::path file, std::uintmax_t maxBytes = 256 * 1024);

    const std::filesystem::path &file() const { return m_file; }

    void log(const std::string &breadcrumb) override;
    void record(const Error &error) override;
    void logLine(std::time_t when, std::string_view subsystem, Level level, std::string_view message,
                 std::string_view category, const CallSite &site) override;
    // Waits until every entry given so far is in the file.
    void flush();

private:
    // A breadcrumb as text, one as the parts of its line, or a non-fatal error.
    struct Entry
    {
        enum class Kind { breadcrumb, line, error } kind;
        TextRef text;
        std::shared_ptr<const Error> error;
        std::time_t when = 0;
        Level level = Level::info;
        TextRef subsystem;
        TextRef category;
        CallSite site{"", "", 0};
    };

    std::string breadcrumbOf(const Entry &entry, std::string_view texts);

    void append(const std::vector<Entry> &batch, std::string_view texts);

    const std::filesystem::path m_file;
    const std::uintmax_t m_maxBytes;
    // Used on the queue only.
    std::time_t m_stampSecond = -1;
    std::string m_stamp;
    SerialQueue<Entry> m_queue;
};

} // namespace Scrivano
