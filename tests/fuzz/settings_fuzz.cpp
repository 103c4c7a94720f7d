// The settings and locations files of both editions, loaded as at start-up
// (LoadSettings, which also computes the Sun and Moon for what was read).
// Input: one byte choosing the edition, then the settings file, a 0xFF
// byte, then the locations file. Whatever loads must write back and read
// again to the same values.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/program_state.h"
#include "core/settings.h"
#include "fuzz_support.h"
#include "platform/devices/program_error.h"

namespace {
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameAngle(const TypedAngle& a, const TypedAngle& b) {
    return SameBits(a.degrees, b.degrees) && SameBits(a.minutes, b.minutes) && SameBits(a.decimal, b.decimal) &&
           a.negativeZero == b.negativeZero;
}

void CheckSameKept(const ProgramState& a, const ProgramState& b) {
    const bool same = SameBits(a.observer.zone, b.observer.zone) &&
                      SameAngle(a.observer.latitude, b.observer.latitude) &&
                      SameAngle(a.observer.longitude, b.observer.longitude) &&
                      SameBits(a.observer.dstFlag, b.observer.dstFlag) &&
                      a.clock.clockOffsetDays == b.clock.clockOffsetDays &&
                      a.highlighted.locationCount == b.highlighted.locationCount &&
                      a.vgaMap.mapOptions == b.vgaMap.mapOptions;
    if (!same) std::abort();
    for (int i = 1; i <= a.highlighted.locationCount; ++i) {
        const HighlightedLocation &x = a.highlighted.locations[i], &y = b.highlighted.locations[i];
        if (!SameBits(x.latitude, y.latitude) || !SameBits(x.longitude, y.longitude) || x.comment != y.comment)
            std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const Edition edition = (data[0] & 1) ? Edition::Cga : Edition::Vga;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t split = rest.find('\xFF');
    const std::string_view settings = rest.substr(0, split);
    const std::string_view locations = split == std::string_view::npos ? "" : rest.substr(split + 1);

    FuzzDir dir;
    ProgramState state(edition);
    dir.Write(SettingsFileName(edition), settings);
    dir.Write(LocationsFileName(edition), locations);
    const auto machine = dir.MakeMachine();
    try {
        LoadSettings(*machine, state);
    } catch (const ProgramError&) {
        return 0;
    }
    FileSystem files = dir.Files();
    WriteSettingsFiles(files, state);
    ProgramState again(edition);
    ReadSettingsFiles(dir.Files(), again);
    CheckSameKept(state, again);
    return 0;
}
