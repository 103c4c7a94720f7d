// A per-input working directory and machine for the fuzz targets.
#include "fuzz_support.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/displays.h"

FuzzDir::FuzzDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gv_fuzz_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    m_root = pattern;
    std::filesystem::create_directory(m_root / "work");
    std::filesystem::create_directory(m_root / "data");
}

FuzzDir::~FuzzDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void FuzzDir::Write(std::string_view name, std::string_view content) const {
    std::ofstream out(m_root / "work" / std::string(name), std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::unique_ptr<Machine> FuzzDir::MakeMachine() const {
    return std::make_unique<Machine>(CreateHeadlessDisplay(),
                                     PcClock(PcClock::Source::Virtual, SecondsFromCivil(2024, 6, 15, 12, 0, 0)), Files());
}
