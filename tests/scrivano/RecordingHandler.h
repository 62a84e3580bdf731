/*
 * Copies each line passed to log into a list under a mutex, and lines() hands out a snapshot of
 * that list, so a test can go through it without holding the lock.
 */
#pragma once

#include <Handlers/StoredLogHandler.h>

#include <mutex>
#include <string>
#include <vector>

// A handler that keeps every line it is given, for checking what a logger passes on.
class RecordingHandler final : public Scrivano::StoredLogHandler
{
public:
    struct Line
    {
        Scrivano::Level level;
        std::string message;
        std::optional<Scrivano::Metadata> metadata;
        std::string source;
        std::string file;
        std::string function;
        std::uint32_t line;
    };

    explicit RecordingHandler(Scrivano::Level level = Scrivano::Level::info) : StoredLogHandler(level) {}

    // Keeps the line whatever its level, so a line missing from the list was held back by the
    // caller. source is a view and is copied into a string to outlive the call.
    void log(Scrivano::Level level, const std::string &message, const std::optional<Scrivano::Metadata> &metadata,
             std::string_view source, const Scrivano::CallSite &site) override
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back({level, message, metadata, std::string(source), std::string(site.file),
                           std::string(site.function), site.line});
    }

    std::vector<Line> lines() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
};
