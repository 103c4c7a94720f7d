// The VGA zone-outline file V30TZDET.DAT, read by the graphical zone finder
// for an observer position taken from the first bytes of the input.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzZoneFinder(data, size, FuzzDir(), "V30TZDET.DAT");
    return 0;
}
