// Helpers shared by the fuzz targets: a fresh working directory per input
// (with an empty data directory behind it, so only the fuzzed files are
// found) and a headless machine on it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "support/headless_machine.h"
#include "support/temp_dir.h"

// A fixed instant for the machines of the fuzz targets: 2024-06-15 12:00.
double FuzzClockSeconds();

class FuzzDir {
public:
    FuzzDir();

    void Write(std::string_view name, std::string_view content) const;
    FileSystem Files() const { return FileSystem(m_dir.WorkDir(), DataDir()); }
    const std::filesystem::path& Root() const { return m_dir.Root(); }
    // A headless machine without a script, its virtual clock at FuzzClockSeconds.
    std::unique_ptr<HeadlessMachine> MakeMachine() const;

private:
    std::filesystem::path DataDir() const { return m_dir.Root() / "data"; }
    TempDir m_dir;
};

// Runs GVV30's zone finder over dir's files for an observer position taken
// from the input's first bytes, the rest of the input written as `file`;
// aborts when it sets a zone outside 0 to under 24.
void FuzzZoneFinder(const uint8_t* data, size_t size, const FuzzDir& dir, std::string_view file);
