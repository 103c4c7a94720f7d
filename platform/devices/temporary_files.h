// The temporary files of whole-file writes: each is written beside the file
// it will replace and then renamed over it, so a write cut short (the writer
// killed) leaves one behind. Their names say which process wrote them, so
// that a later write can tell those left behind from those still in use.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// The start of this process's temporary file names: prefix, then its process id and "-".
std::string TemporaryPrefixOfThisProcess(std::string_view prefix);
// Removes the files of dir whose names start with prefix, written more than
// a minute ago by a process that no longer runs (or by one the name does not
// tell): no write in progress takes that long, and its writer would still run.
void RemoveStaleTemporaries(const std::filesystem::path& dir, std::string_view prefix);
