#pragma once

#include <string_view>

namespace Scrivano {

// The two steps every writer of a shared file takes on a plain descriptor.
namespace PosixFile {

// flock(LOCK_EX), waiting, tried again when a signal interrupts it.
void lockExclusively(int descriptor);

// Writes all of `bytes`; false when the disk refuses (full, gone), which loses them.
bool writeAll(int descriptor, std::string_view bytes);

} // namespace PosixFile
} // namespace Scrivano
