// The window's placement file, read as a window display opens. Whatever is
// taken must lie within the ranges the reader promises and read back the
// same once written.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_support.h"
#include "platform/window_placement_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzDir dir;
    const std::string name = WindowPlacementFileName("GVV30");
    dir.Write(name, std::string_view(reinterpret_cast<const char*>(data), size));
    FileSystem files = dir.Files();
    const Result<std::optional<WindowPlacement>> read = ReadWindowPlacement(files, name);
    if (!read.HasValue()) {
        if (read.Reason().rfind(name, 0) != 0) std::abort();  // a refusal names the file
        return 0;
    }
    if (!read.Value()) std::abort();  // the file is there
    const WindowPlacement placement = *read.Value();
    const WindowSize window = placement.size;
    if (window.width < MinimumWindowSize.width || window.width > MaxWindowSide ||
        window.height < MinimumWindowSize.height || window.height > MaxWindowSide)
        std::abort();
    WriteWindowPlacement(files, name, placement);
    const Result<std::optional<WindowPlacement>> again = ReadWindowPlacement(files, name);
    if (!again.HasValue() || again.Value() != placement) std::abort();
    return 0;
}
