// The twilight choice file of the VGA map, loaded as at start-up. Whatever
// loads must be one of the three choices and read back the same once saved.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/program_state.h"
#include "core/twilight_choice.h"
#include "fuzz_support.h"
#include "platform/devices/program_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzDir dir;
    dir.Write("TWILV30.DAT", std::string_view(reinterpret_cast<const char*>(data), size));
    const auto machine = dir.MakeMachine();
    TwilightBands bands = TwilightBands::Off;
    try {
        bands = LoadTwilightChoice(*machine);
    } catch (const ProgramError&) {
        return 0;
    }
    const int choice = static_cast<int>(bands);
    if (choice < 0 || choice > 2) std::abort();
    SaveTwilightChoice(*machine, bands);
    if (LoadTwilightChoice(*machine) != bands) std::abort();
    return 0;
}
