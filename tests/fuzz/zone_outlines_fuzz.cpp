// The VGA zone-outline file V30TZDET.DAT, read by the graphical zone finder
// for an observer position taken from the first bytes of the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/program_state.h"
#include "fuzz_support.h"
#include "platform/devices/program_error.h"
#include "vga/zone_finder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    ObserverAndZone observer;
    observer.latitude.decimal = in.ConsumeFloatingPointInRange<float>(-90, 90);
    observer.longitude.decimal = in.ConsumeFloatingPointInRange<float>(-180, 180);
    FuzzDir dir;
    dir.Write("V30TZDET.DAT", in.ConsumeRemainingBytesAsString());
    const auto machine = dir.MakeMachine();
    try {
        FindZoneGraphically(*machine, observer);
    } catch (const ProgramError&) {
        return 0;
    }
    if (!(observer.zone >= 0 && observer.zone < 24)) std::abort();
    return 0;
}
