// Runs the programs' own zone finders for a table of places, so that the data
// generators (tools/make_zones.py) check the zone files they wrote exactly as
// the programs read them.
// Usage: gv_zone_finder DATA_DIR | gv_zone_finder --pixels
// Reads places from standard input, one a line: latitude degrees and minutes,
// longitude degrees and minutes (west positive), as typed into the position
// form ("-0" degrees for a position just south or east of 0). Answers each
// with "VGA CGA": the zone that GVV30's finder (on DATA_DIR/V30TZDET.DAT and
// V30TZFR.DAT, a part-hour zone with its fraction) and
// GVC30's finder (on its built-in outlines) give the place; with --pixels
// with "X Y", the pixel that GVV30's finder tests for it.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "cga/zone_finder.h"
#include "core/program_state.h"
#include "platform/displays/displays.h"
#include "platform/dos/number_text.h"
#include "platform/machine.h"
#include "vga/zone_finder.h"

namespace {

// The decimal degrees of a typed degrees-and-minutes pair.
std::optional<float> TypedDecimal(const std::string& degrees, const std::string& minutes) {
    const std::optional<float> d = ParseSingleField(degrees), m = ParseSingleField(minutes);
    if (!d || !m) return std::nullopt;
    return DecimalDegrees(*d, *m, !degrees.empty() && degrees[0] == '-');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const std::filesystem::path dataDir = mode == "--pixels" ? "." : argv[1];
    Machine machine(CreateHeadlessDisplay(), PcClock(PcClock::Source::Virtual, 0), FileSystem(dataDir, dataDir));
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string latDeg, latMin, lonDeg, lonMin;
        fields >> latDeg >> latMin >> lonDeg >> lonMin;
        const std::optional<float> latitude = TypedDecimal(latDeg, latMin), longitude = TypedDecimal(lonDeg, lonMin);
        if (!latitude || !longitude) {
            std::fprintf(stderr, "gv_zone_finder: not a position: \"%s\"\n", line.c_str());
            return 2;
        }
        if (mode == "--pixels") {
            const ZonePixel pixel = ZoneTestPixel(*latitude, *longitude);
            std::printf("%d %d\n", pixel.x, pixel.y);
            std::fflush(stdout);
            continue;
        }
        ObserverAndZone vga, cga;
        vga.latitude.decimal = cga.latitude.decimal = *latitude;
        vga.longitude.decimal = cga.longitude.decimal = *longitude;
        FindZoneGraphically(machine, vga);
        FindCgaZoneGraphically(machine, cga);
        std::printf("%g %g\n", static_cast<double>(vga.zone), static_cast<double>(cga.zone));
        std::fflush(stdout);
    }
    return 0;
}
