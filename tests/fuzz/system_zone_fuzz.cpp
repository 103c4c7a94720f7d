// The system's time zone read from a fake tree: the input is split at 0xff
// bytes into the zone's name (as TZ gives it), its TZif file, zone1970.tab
// and tzdata.zi. Whatever is found must be a place the settings can hold.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/system_zone.h"
#include "support/file_fixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0xff) parts.emplace_back();
        else parts.back() += static_cast<char>(data[i]);
    }
    parts.resize(4);
    FuzzDir dir;
    const std::filesystem::path zoneinfo = dir.Root() / "usr" / "share" / "zoneinfo";
    std::filesystem::create_directories(zoneinfo / "Fuzz");
    WriteFile(zoneinfo / "Fuzz" / "Zone", parts[1]);
    WriteFile(zoneinfo / "zone1970.tab", parts[2]);
    WriteFile(zoneinfo / "tzdata.zi", parts[3]);
    const std::optional<CommandLinePlace> place = SystemZonePlace(dir.Root(), parts[0], 3600);
    if (!place) return 0;
    if (!(place->zone >= 0 && place->zone < 24)) std::abort();
    if (!(place->latitude >= -90 && place->latitude <= 90 && place->longitude >= -180 && place->longitude <= 180))
        std::abort();
    return 0;
}
