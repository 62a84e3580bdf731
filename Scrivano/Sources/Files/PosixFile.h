#pragma once

#include <string_view>

namespace Scrivano {

// The two steps every writer of a shared file takes on a plain descriptor.
namespace PosixFile {

// flock(LOCK_EX), waiting, tried again when a signal interrupts it.
void lockExclusively(int descriptor);

// Writes all of `bytes`; false when the disk refuses (full, gone), which loses them.
[[nodiscard]] bool writeAll(int descriptor, std::string_view bytes);

// Says on standard error, once per process, that `what` was lost to a refused write:
// a logger has no other place to say it, and a full disk would repeat it per line.
void reportLostWrite(const char *what);

} // namespace PosixFile
} // namespace Scrivano
