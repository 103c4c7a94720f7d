// The window's placement kept between runs, in a small file of its own beside
// the settings: "<PROGRAM>WIN.DAT" (GVV30WIN.DAT), one line of
//   width,height,full screen (0 or 1)[,x,y]
// sizes and position in the desktop's points; no position where the window
// system does not tell it.
#pragma once
#include <optional>
#include <string>

#include "platform/devices/result.h"
#include "platform/displays/window_placement.h"

class FileSystem;

std::string WindowPlacementFileName(const std::string& programName);

// The placement kept by the last run: none when there is no file; a file
// that holds anything else than what WriteWindowPlacement writes, within
// its ranges, is refused with a reason naming it.
Result<std::optional<WindowPlacement>> ReadWindowPlacement(const FileSystem& files, const std::string& name);
// Replaces the file whole under the lock of the kept files (KeptFilesLock):
// the last copy to close its window wins. Throws ProgramError naming the
// file when it cannot be written.
void WriteWindowPlacement(FileSystem& files, const std::string& name, const WindowPlacement& placement);
