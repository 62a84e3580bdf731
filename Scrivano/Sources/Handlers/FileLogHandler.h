#pragma once

#include "Dispatch/Clock.h"
#include "Dispatch/RepeatingTimer.h"
#include "Dispatch/SerialQueue.h"
#include "Handlers/StoredLogHandler.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Scrivano {

// Appends every line it is given to the file of the current local day ("YYYY-MM-DD.log")
// in a logs directory that several handlers of several processes share, and keeps only
// the last few day files. Lines are written on the handler's own queue, so the caller
// never waits for the disk; a failing disk loses lines, never the program. Rotations
// of all handlers on one directory take turns under the lock file "rotate.lock".
class FileLogHandler final : public StoredLogHandler
{
public:
    // Creates the directory, switches to today's file on the calling thread (waiting
    // while another handler rotates) and starts the midnight timer. `maxFiles` is the
    // cleanup threshold: after a rotation fewer than `maxFiles` day files remain.
    FileLogHandler(std::string subsystem, std::filesystem::path directory, std::int64_t maxFiles,
                   std::shared_ptr<const Clock> clock = Clock::system());
    // Writes the lines already queued, then closes the file.
    ~FileLogHandler() override;

    const std::string &subsystem() const { return m_subsystem; }
    const std::filesystem::path &directory() const { return m_directory; }

    // Writes the line whatever its level: the logger's check keeps lower lines away.
    void log(Level level, const std::string &message, const std::optional<Metadata> &metadata,
             std::string_view source, const CallSite &site) override;

    // Waits until every line queued so far is in the file.
    void flush();

private:
    // A line to write, or a timed rotation, in the order they were queued.
    struct Entry
    {
        bool rotation = false;
        Level level = Level::info;
        TextRef message;
        TextRef category;
        CallSite site{"", "", 0};
    };

    void handle(const std::vector<Entry> &batch, std::string_view texts);
    void appendLine(std::string &pending, const Entry &entry, std::string_view texts);
    void writeLines(std::string &pending);
    const std::string &timestampOf(std::time_t when);
    void rotateIfNeeded();
    void switchDayFile(const std::string &day);
    void scheduleMidnightRotation();
    std::time_t now() const;

    const std::string m_subsystem;
    const std::filesystem::path m_directory;
    const std::int64_t m_maxFiles;
    const std::shared_ptr<const Clock> m_clock;
    // The open day file and its day; used at creation, then only on the queue.
    int m_fileHandle = -1;
    std::filesystem::path m_fileURL;
    std::string m_currentLogDate;
    std::time_t m_stampSecond = -1;
    std::string m_stamp;
    SerialQueue<Entry> m_queue;
    std::unique_ptr<RepeatingTimer> m_rotationTimer;
};

} // namespace Scrivano
