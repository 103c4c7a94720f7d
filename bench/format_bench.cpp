// The formatted print as the screens use it: the almanac's lines (numbers
// with decimals and thousands) and the menus' date line (texts and integers).
#include <benchmark/benchmark.h>

#include "platform/dos/format.h"

namespace {

void BM_FormatAlmanacDistance(benchmark::State& state) {
    const std::vector<FormatItem> items = {94512345.0, std::string("miles"), 100.0168f, std::string("% of mean")};
    for (auto _ : state) benchmark::DoNotOptimize(Format("#########, &      ###.####&", items));
}
BENCHMARK(BM_FormatAlmanacDistance);

void BM_FormatMenuDateLine(benchmark::State& state) {
    const std::vector<FormatItem> items = {std::string("*"), std::string("DATE:"), 7.0, std::string("/"), 4.0,
                                           std::string("/"), 2024.0, std::string("*")};
    for (auto _ : state)
        benchmark::DoNotOptimize(Format("              &    &                       ##&##&####         &", items));
}
BENCHMARK(BM_FormatMenuDateLine);

void BM_FormatJulianDate(benchmark::State& state) {
    double jd = 2451545.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Format("########.##", {jd}));
        jd += 0.013;
    }
}
BENCHMARK(BM_FormatJulianDate);

}  // namespace
