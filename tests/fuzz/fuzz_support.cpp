// A per-input working directory and machine for the fuzz targets.
#include "fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/program_state.h"
#include "platform/devices/program_error.h"
#include "vga/zone_finder.h"

// Gives each fuzz input its own directory tree and a machine with a fixed clock, and holds the
// zone finder check that two targets share.
double FuzzClockSeconds() { return SecondsFromCivil(2024, 6, 15, 12, 0, 0); }

FuzzDir::FuzzDir() { std::filesystem::create_directory(DataDir()); }

void FuzzDir::Write(std::string_view name, std::string_view content) const {
    // Binary mode keeps the fuzzed bytes free of newline translation; an earlier file of the same
    // name is replaced.
    std::ofstream out(m_dir.WorkDir() / std::string(name), std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::unique_ptr<HeadlessMachine> FuzzDir::MakeMachine() const {
    return std::make_unique<HeadlessMachine>(Files(), FuzzClockSeconds());
}

void FuzzZoneFinder(const uint8_t* data, size_t size, const FuzzDir& dir, std::string_view file) {
    FuzzedDataProvider in(data, size);
    ObserverAndZone observer;
    // Both coordinates must be drawn before the remaining bytes go to the file. An empty input
    // gives -90, -180 and an empty file.
    observer.latitude.decimal = in.ConsumeFloatingPointInRange<float>(-90, 90);
    observer.longitude.decimal = in.ConsumeFloatingPointInRange<float>(-180, 180);
    dir.Write(file, in.ConsumeRemainingBytesAsString());
    const auto machine = dir.MakeMachine();
    try {
        FindZoneGraphically(*machine, observer);
    } catch (const ProgramError&) {
        return;
    }
    // Negating the range test makes a NaN zone abort too; 23.5 passes, 24 does not.
    if (!(observer.zone >= 0 && observer.zone < 24)) std::abort();
}
