// Files the user names for the program's output (a script's `shot` and
// `text`): written whole or not at all.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/devices/result.h"

// Writes bytes to file, a path of any directory. A new name or a regular file
// is written into a temporary file beside it and put in its place in one
// step once every byte is written and the file closed, so a failed write (a full disk)
// leaves what was there before; a new file is made 0666 less the umask, a
// replaced one keeps its mode. A link is written through to the file it
// leads to (a dangling one is refused); a device or FIFO (/dev/stdout) is
// written where it is. The temporary files that writes cut short left in
// that directory are removed first (temporary_files.h). Refuses with
// "cannot write FILE: reason".
Result<void> WriteOutputFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);
