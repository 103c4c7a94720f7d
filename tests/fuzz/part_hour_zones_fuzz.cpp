// The part-hour zone file V30TZFR.DAT, read by the graphical zone finder
// after a whole-hour zone was found, for an observer position taken from the
// first bytes of the input. The whole-hour outlines are 24 empty blocks, so
// that the first zone's fill covers the whole map and every position goes
// on to the part-hour file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzDir dir;
    std::string emptyBlocks;
    for (int k = 1; k <= 24; ++k) emptyBlocks += "9999,9999\n";
    dir.Write("V30TZDET.DAT", emptyBlocks);
    FuzzZoneFinder(data, size, dir, "V30TZFR.DAT");
    return 0;
}
