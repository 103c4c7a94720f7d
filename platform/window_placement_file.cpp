// Reading and writing the window's placement file (see window_placement_file.h).
#include "platform/window_placement_file.h"

#include <algorithm>

#include "platform/devices/program_error.h"
#include "platform/dos/file_lock.h"
#include "platform/dos/files.h"

namespace {

// One line of five numbers: a few dozen bytes.
constexpr size_t MaxPlacementFileBytes = 256;

// Both bounds are accepted. The exception names the file, the item and the range, and
// ReadWindowPlacement turns its text into the refusal.
int16_t ReadInRange(SequentialReader& reader, const char* item, int low, int high) {
    const int16_t value = reader.ReadInteger();
    if (value < low || value > high)
        throw ProgramError(reader.Name() + ": " + item + " " + std::to_string(value) + " is out of range (" +
                           std::to_string(low) + " to " + std::to_string(high) + ")");
    return value;
}

// Takes the numbers in the order WriteWindowPlacement puts them on the line; a change to either
// function needs the same change in the other.
WindowPlacement ReadPlacement(const FileSystem& files, const std::string& name) {
    SequentialReader reader(files, name, MaxPlacementFileBytes);
    WindowPlacement placement;
    placement.size.width = ReadInRange(reader, "width", MinimumWindowSize.width, MaxWindowSide);
    placement.size.height = ReadInRange(reader, "height", MinimumWindowSize.height, MaxWindowSide);
    placement.fullScreen = ReadInRange(reader, "full-screen flag", 0, 1) == 1;
    // The line may end after three numbers, and then no position is set. A fourth number is taken
    // as x, and y is read straight after it.
    if (!reader.AtEnd()) {
        const int16_t x = ReadInRange(reader, "x", -MaxWindowSide, MaxWindowSide);
        placement.position = WindowPosition{x, ReadInRange(reader, "y", -MaxWindowSide, MaxWindowSide)};
    }
    if (!reader.AtEnd())
        throw ProgramError(name + ": line " + std::to_string(reader.NextItemLine()) +
                           ": more than width, height, full-screen flag, x and y");
    return placement;
}

}  // namespace

std::string WindowPlacementFileName(const std::string& programName) { return programName + "WIN.DAT"; }

Result<std::optional<WindowPlacement>> ReadWindowPlacement(const FileSystem& files, const std::string& name) {
    // A missing file is a success with no placement, not a refusal, so the caller can tell it from
    // a file that is there but unusable.
    if (!files.FindForReading(name)) return std::optional<WindowPlacement>();
    // The reader's every complaint is a reason to refuse the file, which the
    // caller reports before it opens the window at its first size.
    try {
        return std::optional<WindowPlacement>(ReadPlacement(files, name));
    } catch (const ProgramError& error) {
        return Refusal{error.what()};
    }
}

void WriteWindowPlacement(FileSystem& files, const std::string& name, const WindowPlacement& placement) {
    // The lock is declared before the writer, so it is held when the writer is created and
    // released only after the writer is destroyed.
    const FileLock lock(KeptFilesLock(files.WorkDir()), name);
    SequentialWriter writer(files, name);
    // Within the ranges the reader takes, so that what is written is read back.
    const auto item = [](int value, int low, int high) { return FileItem(static_cast<int16_t>(std::clamp(value, low, high))); };
    // Each value is clamped before it is narrowed to 16 bits, so one too large becomes the limit
    // instead of wrapping round. A window smaller than the minimum is stored at the minimum, which
    // ReadPlacement accepts.
    std::vector<FileItem> items = {item(placement.size.width, MinimumWindowSize.width, MaxWindowSide),
                                   item(placement.size.height, MinimumWindowSize.height, MaxWindowSide),
                                   item(placement.fullScreen ? 1 : 0, 0, 1)};
    // x and y are written together or not at all, so the line holds either three or five numbers.
    if (placement.position) {
        items.push_back(item(placement.position->x, -MaxWindowSide, MaxWindowSide));
        items.push_back(item(placement.position->y, -MaxWindowSide, MaxWindowSide));
    }
    writer.WriteLine(items);
    writer.Commit();
}
