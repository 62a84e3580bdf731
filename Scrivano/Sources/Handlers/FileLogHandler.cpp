#include "Handlers/FileLogHandler.h"

#include "Core/LogLine.h"
#include "Files/PosixFile.h"
#include "Handlers/DayFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Scrivano {

namespace {

constexpr std::chrono::seconds oneDay(86400);

// Problems of the handler itself go to standard output: logging them through the
// logger could only fail the same way.
void report(const char *what, const std::string &error)
{
    std::printf("%s%s\n", what, error.c_str());
    std::fflush(stdout);
}

} // namespace

FileLogHandler::FileLogHandler(std::string subsystem, std::filesystem::path directory, std::int64_t maxFiles,
                               std::shared_ptr<const Clock> clock)
    : StoredLogHandler(Level::info), m_subsystem(std::move(subsystem)), m_directory(std::move(directory)),
      m_maxFiles(maxFiles), m_clock(std::move(clock)),
      m_queue("FileLogHandler",
              [this](const std::vector<Entry> &batch, std::string_view texts) { handle(batch, texts); })
{
    std::error_code ignored;
    std::filesystem::create_directories(m_directory, ignored);
    rotateIfNeeded();
    scheduleMidnightRotation();
}

FileLogHandler::~FileLogHandler()
{
    m_rotationTimer.reset();
    m_queue.drain();
    if (m_fileHandle >= 0)
        ::close(m_fileHandle);
}

void FileLogHandler::log(Level level, const std::string &message, const std::optional<Metadata> &metadata,
                         std::string_view, const CallSite &site)
{
    const std::string category = LogLine::categoryText(metadata);
    m_queue.async([&](auto &texts) {
        return Entry{false, level, texts.store(message), texts.store(category), site};
    });
}

void FileLogHandler::flush()
{
    m_queue.drain();
}

std::time_t FileLogHandler::now() const
{
    return std::chrono::system_clock::to_time_t(m_clock->now());
}

void FileLogHandler::handle(const std::vector<Entry> &batch, std::string_view texts)
{
    // Lines that wait together are written together: whole lines, in their order, under
    // one lock. A rotation writes out the lines queued before it first.
    std::string pending;
    for (const Entry &entry : batch) {
        if (entry.rotation) {
            writeLines(pending);
            rotateIfNeeded();
            continue;
        }
        appendLine(pending, entry, texts);
        if (pending.size() >= 64 * 1024)
            writeLines(pending);
    }
    writeLines(pending);
}

void FileLogHandler::appendLine(std::string &pending, const Entry &entry, std::string_view texts)
{
    if (m_fileHandle < 0)
        return;
    const std::size_t start = pending.size();
    LogLine::appendText(pending, timestampOf(now()), m_subsystem, entry.level, entry.message.in(texts),
                        entry.category.in(texts), entry.site);
    if (!LogLine::isValidUtf8(std::string_view(pending).substr(start))) {
        std::string line = LogLine::validUtf8(pending.substr(start));
        pending.resize(start);
        pending += line;
    }
    pending += '\n';
}

void FileLogHandler::writeLines(std::string &pending)
{
    if (pending.empty() || m_fileHandle < 0)
        return;
    // The lock keeps the lines of other handlers, in this process or another, from
    // landing inside these.
    PosixFile::lockExclusively(m_fileHandle);
    ::lseek(m_fileHandle, 0, SEEK_END);
    if (!PosixFile::writeAll(m_fileHandle, pending))
        PosixFile::reportLostWrite("log lines");
    flock(m_fileHandle, LOCK_UN);
    pending.clear();
}

const std::string &FileLogHandler::timestampOf(std::time_t when)
{
    if (when != m_stampSecond) {
        m_stamp = LogLine::timestamp(when);
        m_stampSecond = when;
    }
    return m_stamp;
}

void FileLogHandler::rotateIfNeeded()
{
    std::error_code ignored;
    std::filesystem::create_directories(m_directory, ignored);
    // The lock file stays in place: deleting it would let a handler that opens a new
    // one rotate while another still holds the lock on the old one.
    const std::filesystem::path lockURL = m_directory / "rotate.lock";
    const int lock = ::open(lockURL.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (lock < 0)
        return;
    PosixFile::lockExclusively(lock);
    const std::string day = DayFiles::dayText(now());
    if (day != m_currentLogDate)
        switchDayFile(day);
    const std::string error = DayFiles::cleanUp(m_directory, m_currentLogDate, m_maxFiles);
    if (!error.empty())
        report("Error rotating log files: ", error);
    flock(lock, LOCK_UN);
    ::close(lock);
}

void FileLogHandler::switchDayFile(const std::string &day)
{
    if (m_fileHandle >= 0)
        ::close(m_fileHandle);
    m_fileHandle = -1;
    m_currentLogDate = day;
    const std::filesystem::path dayURL = m_directory / (day + ".log");
    // An existing day file is continued, never truncated. A link planted at its path
    // is not followed: the lines would land in whatever file it names.
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW;
    m_fileHandle = ::open(dayURL.c_str(), flags, 0666);
    if (m_fileHandle < 0 && errno == ELOOP) {
        // The link goes (only the link, in our own folder) and the day starts a file of its own.
        report("Removed a link planted at the day file: ", dayURL.string());
        ::unlink(dayURL.c_str());
        m_fileHandle = ::open(dayURL.c_str(), flags | O_EXCL, 0666);
    }
    if (m_fileHandle < 0) {
        report("Error opening new file handle: ", std::strerror(errno));
        return;
    }
    m_fileURL = dayURL;
}

void FileLogHandler::scheduleMidnightRotation()
{
    const auto midnight = DayFiles::nextLocalMidnight(now());
    if (!midnight)
        return;
    // The period stays one day even across daylight-saving changes; the next start of
    // a handler aligns the firings with midnight again.
    m_rotationTimer = std::make_unique<RepeatingTimer>(
        m_clock, std::chrono::system_clock::from_time_t(*midnight), oneDay,
        [this] { m_queue.async([](auto &) { return Entry{true, Level::info, {}, {}, CallSite("", "", 0)}; }); });
}

} // namespace Scrivano
