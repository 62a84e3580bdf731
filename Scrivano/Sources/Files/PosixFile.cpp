/*
 * Wraps flock() and write() so that interrupted calls are retried and short writes completed.
 */
#include "Files/PosixFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/file.h>
#include <unistd.h>

namespace Scrivano::PosixFile {

void lockExclusively(int descriptor)
{
    while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // A write may take only part of the bytes; the next round continues with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void reportLostWrite(const char *what)
{
    static std::atomic<bool> reported{false};
    // Saved first, so that no later call can replace the errno the failed write left.
    const int error = errno;
    if (reported.exchange(true))
        return;
    std::fprintf(stderr, "Scrivano: %s could not be written: %s\n", what, std::strerror(error));
}

} // namespace Scrivano::PosixFile
