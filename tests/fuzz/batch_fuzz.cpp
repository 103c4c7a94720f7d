// A batch file of the command interpreter (the shipped COPYM1.BAT, say, or a
// damaged copy of it in the working directory), run as the VGA map runs it.
// Whatever it says, it may only create and delete files in the working
// directory: the data directory stays empty and nothing appears beside them.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "fuzz_support.h"
#include "platform/dos/command_interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzDir dir;
    dir.Write("COPYM1.BAT", std::string_view(reinterpret_cast<const char*>(data), size));
    dir.Write("NATMAP.BLU", "plane");
    FileSystem files = dir.Files();
    CommandInterpreter commands(files);
    (void)commands.Run("COPYM1");
    namespace fs = std::filesystem;
    if (!fs::is_empty(dir.Root() / "data")) std::abort();
    for (const auto& entry : fs::directory_iterator(dir.Root()))
        if (entry.path().filename() != "work" && entry.path().filename() != "data") std::abort();
    return 0;
}
