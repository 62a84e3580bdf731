// How long a burst of info lines holds up its caller through a program logger,
// against writing the same lines to the day file synchronously, in the same run.
// Exits 1 when the logger is not at least 5 times faster or a line is missing.
//   bench_logger [lines]
#include <Core/LogLine.h>
#include <Core/Logger.h>
#include <CrashReporting/FileCrashReporter.h>
#include <Files/PosixFile.h>
#include <Handlers/FileLogHandler.h>
#include <Handlers/MultiLogHandler.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

using namespace Scrivano;
using Stopwatch = std::chrono::steady_clock;

namespace {

// Creates a fresh folder, so the line count at the end cannot pick up files of an earlier run.
// Failure exits with 2, apart from the 1 of a missed target.
std::filesystem::path privateFolder()
{
    // mkdtemp writes the chosen name over the six X characters in place, so this has to be a
    // modifiable string, and it holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-logger-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return pattern;
}

// Both sides build their text here, so that the cost of making a message weighs on each of them
// alike.
std::string message(int i)
{
    return "Loaded recipe " + std::to_string(i) + " of the weekly plan";
}

// Every line is stamped, formatted, locked, written and unlocked before the next one begins.
// Opening and closing the file stay outside the measured time.
double synchronousSeconds(const std::filesystem::path &file, int lines)
{
    // Later rounds append to the same file, so it grows over the whole run.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const auto start = Stopwatch::now();
    for (int i = 0; i < lines; ++i) {
        std::string line = LogLine::text(LogLine::timestamp(), "SavoroKit", Level::info, message(i), "Application",
                                         std::source_location::current());
        line += '\n';
        PosixFile::lockExclusively(descriptor);
        ::lseek(descriptor, 0, SEEK_END);
        if (!PosixFile::writeAll(descriptor, line))
            PosixFile::reportLostWrite("benchmark lines");
        flock(descriptor, LOCK_UN);
    }
    const double seconds = std::chrono::duration<double>(Stopwatch::now() - start).count();
    ::close(descriptor);
    return seconds;
}

// Looks only at .log files directly in the folder and adds up their lines, so the total holds even
// if the lines are spread over several files.
long countLines(const std::filesystem::path &directory)
{
    long count = 0;
    for (const auto &entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() != ".log")
            continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            ++count;
    }
    return count;
}

// Takes a copy, so sorting leaves the caller's rounds in order. The list must not be empty; of
// five values it returns the third smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    constexpr int rounds = 5;
    const std::filesystem::path root = privateFolder();
    const std::filesystem::path logs = root / "Logs";
    // Made the shared reporter before the logger exists, and kept here so that it can be flushed
    // after each round.
    auto reporter = std::make_shared<FileCrashReporter>(root / "crash-reports.jsonl");
    CrashReporter::setShared(reporter);
    std::filesystem::create_directories(root / "baseline");

    Logger logger("SavoroKit", logs);
    std::shared_ptr<FileLogHandler> file;
    // The logger exposes a combined handler; the file handler inside it is needed for flushing.
    for (const auto &handler : std::dynamic_pointer_cast<MultiLogHandler>(logger.handler())->handlers())
        if (const auto candidate = std::dynamic_pointer_cast<FileLogHandler>(handler))
            file = candidate;

    // Rounds take turns, so that a busy moment of the machine falls on both sides.
    std::vector<double> baseline, burst;
    for (int round = 0; round < rounds; ++round) {
        // Written beside the logger's folder, not into it, so these lines are not counted as the
        // logger's.
        baseline.push_back(synchronousSeconds(root / "baseline" / "day.log", lines));
        const auto start = Stopwatch::now();
        for (int i = 0; i < lines; ++i)
            logger.info(message(i), Category::app);
        // The clock stops before the flush, so only the time the caller spent logging is measured.
        burst.push_back(std::chrono::duration<double>(Stopwatch::now() - start).count());
        file->flush();
        reporter->flush();
    }
    const long written = countLines(logs);
    // Widened before multiplying, so that the product is not computed as an int. With the default
    // it is 500000.
    const long expected = long(lines) * rounds;

    // Above 1 means the logger is faster: 1.0 s against 0.1 s gives 10.
    const double ratio = median(baseline) / median(burst);
    std::printf("synchronous file writes: %.3f s for %d lines (median of %d rounds)\n", median(baseline), lines, rounds);
    std::printf("program logger, caller:  %.3f s for %d lines (median of %d rounds)\n", median(burst), lines, rounds);
    std::printf("ratio: %.1fx (target at least 5x); lines in the day file: %ld of %ld\n", ratio, written, expected);
    std::filesystem::remove_all(root);
    return ratio >= 5.0 && written == expected ? 0 : 1;
}
