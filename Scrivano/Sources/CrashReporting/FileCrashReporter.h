#pragma once

#include "CrashReporting/CrashReporter.h"
#include "Dispatch/SerialQueue.h"

#include <cstdint>
#include <filesystem>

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
    // Waits until every entry given so far is in the file.
    void flush();

private:
    void append(const std::string &entry);

    const std::filesystem::path m_file;
    const std::uintmax_t m_maxBytes;
    SerialQueue m_queue;
};

} // namespace Scrivano
