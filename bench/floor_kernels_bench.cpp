// What the machine needs at least for the map's two big steps, to read the
// program's figures against: turning the four VGA planes into one colour
// index a pixel (every redraw ends in a picture of that size), and marking
// the day side of the map by one span a row from the terminator's crossings
// (the least an hourly day mask can do). Plain scalar code, no vector
// instructions asked for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
constexpr int kWidth = 640, kHeight = 480, kRowBytes = kWidth / 8, kPlaneBytes = kRowBytes * kHeight;
constexpr int kMapTop = 47, kMapBottom = 446, kMapLeft = 63, kMapRight = 639;

// Each byte of a plane spread to eight bytes of 0 or 1, leftmost pixel first
// (the lowest byte of the word on a little-endian machine, as it is stored).
std::array<uint64_t, 256> SpreadTable() {
    std::array<uint64_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        uint8_t bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>((b >> (7 - i)) & 1);
        std::memcpy(&table[b], bytes, 8);
    }
    return table;
}

void BM_FloorPlanesToIndices(benchmark::State& state) {
    static const std::array<uint64_t, 256> spread = SpreadTable();
    std::vector<uint8_t> planes(4 * kPlaneBytes);
    for (size_t i = 0; i < planes.size(); ++i) planes[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    std::vector<uint8_t> indices(kWidth * kHeight);
    for (auto _ : state) {
        const uint8_t* p = planes.data();
        uint8_t* out = indices.data();
        for (int i = 0; i < kPlaneBytes; ++i) {
            const uint64_t eight = spread[p[i]] | spread[p[i + kPlaneBytes]] << 1 |
                                   spread[p[i + 2 * kPlaneBytes]] << 2 | spread[p[i + 3 * kPlaneBytes]] << 3;
            std::memcpy(out + 8 * i, &eight, 8);
        }
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloorPlanesToIndices)->Unit(benchmark::kMillisecond);

// One row of the mask plane: bits first..last (inclusive) set, the rest clear.
void SetSpan(uint8_t* row, int first, int last) {
    std::memset(row, 0, kRowBytes);
    if (first > last) return;
    const int a = first / 8, b = last / 8;
    const uint8_t head = static_cast<uint8_t>(0xFF >> (first % 8)), tail = static_cast<uint8_t>(0xFF << (7 - last % 8));
    if (a == b) {
        row[a] = head & tail;
        return;
    }
    row[a] = head;
    std::memset(row + a + 1, 0xFF, static_cast<size_t>(b - a - 1));
    row[b] = tail;
}

void BM_FloorDayMaskBySpans(benchmark::State& state) {
    std::vector<uint8_t> plane(kPlaneBytes);
    std::array<float, kHeight> tanLatitude{};
    for (int y = kMapTop; y <= kMapBottom; ++y) {
        const float phi = (80.0f - 150.0f * static_cast<float>(y - kMapTop) / (kMapBottom - kMapTop)) * 3.14159265f / 180;
        tanLatitude[y] = std::tan(phi);
    }
    float declinationDeg = 23.4f;
    for (auto _ : state) {
        const float tanDeclination = std::tan(declinationDeg * 3.14159265f / 180);
        for (int y = kMapTop; y <= kMapBottom; ++y) {
            // Half the day's arc in hours, from cos H = -tan(phi) tan(declination), about noon (column 351).
            const float c = std::fmax(-1.0f, std::fmin(1.0f, -tanLatitude[y] * tanDeclination));
            const float halfDayHours = std::acos(c) * 12.0f / 3.14159265f;
            const int first = std::max(kMapLeft, static_cast<int>(351 - 24 * halfDayHours));
            const int last = std::min(kMapRight, static_cast<int>(351 + 24 * halfDayHours));
            SetSpan(&plane[static_cast<size_t>(y) * kRowBytes], first, last);
        }
        benchmark::DoNotOptimize(plane.data());
        benchmark::ClobberMemory();
        declinationDeg = -declinationDeg;
    }
}
BENCHMARK(BM_FloorDayMaskBySpans)->Unit(benchmark::kMillisecond);
}  // namespace
