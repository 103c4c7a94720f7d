// The generated files of data/ are what their generators make from the
// public sources: tools/make_data.sh --check regenerates everything into a
// scratch folder (under a minute) and compares byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/run_program.h"

namespace {
bool SourcesInstalled() {
    return std::filesystem::exists("/usr/share/ferret-vis/data/etopo5.cdf") &&
           std::filesystem::exists("/usr/share/cartopy/data/raster/natural_earth") &&
           std::filesystem::exists("/usr/bin/python3");
}
}  // namespace

TEST(ShippedData, RegeneratesByteForByteFromItsSources) {
    // CI installs the sources (tools/install-deps.sh data); elsewhere the
    // test is skipped until `make data` has been run once.
    if (!SourcesInstalled() && std::getenv("CI") == nullptr)
        GTEST_SKIP() << "map data sources not installed: run tools/install-deps.sh data";
    const RunResult run = RunProcess("/bin/bash", {"tools/make_data.sh", "--check"}, GV_SOURCE_DIR,
                                     std::chrono::seconds(280));
    EXPECT_EQ(run.exitStatus, 0) << run.output << run.errors;
}
