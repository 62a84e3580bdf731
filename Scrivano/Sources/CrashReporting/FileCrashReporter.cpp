/*
 * Turns breadcrumbs and errors into JSON lines and appends them to the file under an exclusive
 * lock. The logging calls only copy their input into the queue; its worker thread passes whole
 * batches to append(), which formats them, writes them in one go and has the file trimmed once it
 * exceeds the limit. The cached timestamp is touched on that worker thread alone, so it needs no
 * lock of its own.
 */
#include "CrashReporting/FileCrashReporter.h"

#include "Core/LogLine.h"
#include "Files/PosixFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Scrivano {

namespace {

std::string jsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                json += escaped;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

std::string readAll(int descriptor)
{
    std::string content;
    char buffer[65536];
    ::lseek(descriptor, 0, SEEK_SET);
    // A read of 0 is the end of the file. An error other than an interruption ends the loop with
    // what was read so far.
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

// Keeps the newest whole entries that fit in half the limit.
void cutBack(int descriptor, std::uintmax_t maxBytes)
{
    const std::string content = readAll(descriptor);
    // With a limit of 262144 and 300000 bytes of content, start is 300000 - 131072 = 168928,
    // usually in the middle of an entry.
    std::size_t start = content.size() > maxBytes / 2 ? content.size() - maxBytes / 2 : 0;
    if (start > 0) {
        // The search begins one byte early so that an entry starting exactly at start is kept: the
        // newline before it is then the one found. If no newline follows, nothing is kept.
        const auto newline = content.find('\n', start - 1);
        start = newline == std::string::npos ? content.size() : newline + 1;
    }
    // The reads left the file offset at the old end, but the descriptor was opened with O_APPEND,
    // so the write lands at the start of the emptied file and leaves no gap.
    if (::ftruncate(descriptor, 0) == 0 && !PosixFile::writeAll(descriptor, std::string_view(content).substr(start)))
        PosixFile::reportLostWrite("crash report entries");
}

std::string jsonEntry(std::string_view breadcrumb, const Error *error)
{
    if (!error)
        return "{\"breadcrumb\":" + jsonString(breadcrumb) + "}\n";
    std::string userInfo;
    for (const auto &[key, value] : error->userInfo)
        userInfo += (userInfo.empty() ? "" : ",") + jsonString(key) + ":" + jsonString(value.description());
    return "{\"nonFatal\":{\"domain\":" + jsonString(error->domain) + ",\"code\":" + std::to_string(error->code)
           + ",\"userInfo\":{" + userInfo + "}}}\n";
}

} // namespace

// The queue's thread starts inside its constructor and uses the other fields. As the last member
// declared, m_queue is built after them and destroyed before them, so entries handled during
// destruction still find the path and the limit.
FileCrashReporter::FileCrashReporter(std::filesystem::path file, std::uintmax_t maxBytes)
    : m_file(std::move(file)), m_maxBytes(maxBytes),
      m_queue("CrashReporter",
              [this](const std::vector<Entry> &batch, std::string_view texts) { append(batch, texts); })
{
}

void FileCrashReporter::log(const std::string &breadcrumb)
{
    // Turned into JSON on the queue: the caller's time is the scarce one.
    m_queue.async([&](auto &texts) {
        return Entry{Entry::Kind::breadcrumb, texts.store(breadcrumb), nullptr, 0, Level::info, {}, {}, {"", "", 0}};
    });
}

void FileCrashReporter::logLine(std::time_t when, std::string_view subsystem, Level level, std::string_view message,
                                std::string_view category, const CallSite &site)
{
    // The lambda runs before async() returns, so capturing the parameters by reference is fine;
    // the texts are copied into the queue's buffer.
    m_queue.async([&](auto &texts) {
        return Entry{Entry::Kind::line, texts.store(message), nullptr, when, level,
                     texts.store(subsystem), texts.store(category), site};
    });
}

void FileCrashReporter::record(const Error &error)
{
    m_queue.async([&](auto &) {
        return Entry{Entry::Kind::error, {}, std::make_shared<const Error>(error), 0, Level::info, {}, {}, {"", "", 0}};
    });
}

void FileCrashReporter::flush()
{
    m_queue.drain();
}

std::string FileCrashReporter::breadcrumbOf(const Entry &entry, std::string_view texts)
{
    if (entry.kind != Entry::Kind::line)
        return std::string(entry.text.in(texts));
    // Lines of the same second share one formatted timestamp.
    if (entry.when != m_stampSecond) {
        m_stamp = LogLine::timestamp(entry.when);
        m_stampSecond = entry.when;
    }
    return LogLine::text(m_stamp, entry.subsystem.in(texts), entry.level, entry.text.in(texts),
                         entry.category.in(texts), entry.site);
}

void FileCrashReporter::append(const std::vector<Entry> &batch, std::string_view texts)
{
    // Newest first, and no more than the file may hold: older entries of a long burst
    // would only be cut away again.
    std::vector<std::string> newest;
    std::uintmax_t size = 0;
    // The size is tested before an entry is added, so the one that crosses the limit still goes in
    // and even an oversized entry is written; the cut-back below then deals with the excess.
    for (auto entry = batch.rbegin(); entry != batch.rend() && size <= m_maxBytes; ++entry) {
        newest.push_back(jsonEntry(breadcrumbOf(*entry, texts), entry->error.get()));
        size += newest.back().size();
    }
    std::string entries;
    entries.reserve(size);
    for (auto entry = newest.rbegin(); entry != newest.rend(); ++entry)
        entries += *entry;
    std::error_code ignored;
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    // Opened for reading too, because cutBack() reads the content back. Mode 0600 keeps a newly
    // created file to its owner, and O_NOFOLLOW makes the open fail if the path is a symbolic
    // link.
    const int descriptor = ::open(m_file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return;
    // Every program appends to the same file; the lock keeps entries whole and the
    // cut-back from racing another program's append.
    PosixFile::lockExclusively(descriptor);
    if (!PosixFile::writeAll(descriptor, entries))
        PosixFile::reportLostWrite("crash report entries");
    struct stat status {};
    // Measured while the lock is still held, so the size includes this batch and no other program
    // that takes the lock can append before the cut.
    if (::fstat(descriptor, &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > m_maxBytes)
        cutBack(descriptor, m_maxBytes);
    flock(descriptor, LOCK_UN);
    ::close(descriptor);
}

} // namespace Scrivano
