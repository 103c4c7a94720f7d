// Helpers shared by the fuzz targets: a fresh working directory per input
// (with an empty data directory behind it, so only the fuzzed files are
// found) and a headless machine on it.
#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/machine.h"

class FuzzDir {
public:
    FuzzDir();
    ~FuzzDir();
    FuzzDir(const FuzzDir&) = delete;
    FuzzDir& operator=(const FuzzDir&) = delete;

    void Write(std::string_view name, std::string_view content) const;
    FileSystem Files() const { return FileSystem(m_root / "work", m_root / "data"); }
    const std::filesystem::path& Root() const { return m_root; }
    // A headless machine without a script, its virtual clock at a fixed instant.
    std::unique_ptr<Machine> MakeMachine() const;

private:
    std::filesystem::path m_root;
};
