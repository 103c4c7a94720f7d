// The formatted print with random formats and items, among them NaN,
// infinities and huge and tiny numbers in both widths.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/devices/program_error.h"
#include "platform/dos/format.h"

namespace {
double SpecialDouble(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return std::numeric_limits<double>::infinity();
    case 2: return -std::numeric_limits<double>::infinity();
    case 3: return std::numeric_limits<double>::max();
    case 4: return std::numeric_limits<double>::denorm_min();
    case 5: return -0.0;
    default: return in.ConsumeFloatingPoint<double>();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string format = in.ConsumeRandomLengthString(64);
    std::vector<FormatItem> items;
    const int count = in.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < count; ++i) {
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: items.emplace_back(SpecialDouble(in)); break;
        case 1: items.emplace_back(static_cast<float>(SpecialDouble(in))); break;
        default: items.emplace_back(in.ConsumeRandomLengthString(32)); break;
        }
    }
    try {
        (void)Format(format, items);
    } catch (const ProgramError&) {
        // A text in a digit field or a number in a text field: the caller's fault, reported.
    }
    return 0;
}
