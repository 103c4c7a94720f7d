// A per-input working directory and machine for the fuzz targets.
#include "fuzz_support.h"

#include <fstream>
#include <string>

// A fixed instant, so an input that fails does so again when rerun.
double FuzzClockSeconds() { return SecondsFromCivil(2024, 6, 15, 12, 0, 0); }

// The data directory is created but left empty; the batch target aborts if anything turns up in
// it.
FuzzDir::FuzzDir() { std::filesystem::create_directory(DataDir()); }

// Binary mode keeps the input's bytes unchanged, line ends and zeros included; an existing file of
// that name is replaced.
void FuzzDir::Write(std::string_view name, std::string_view content) const {
    std::ofstream out(m_dir.WorkDir() / std::string(name), std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::unique_ptr<HeadlessMachine> FuzzDir::MakeMachine() const {
    return std::make_unique<HeadlessMachine>(Files(), FuzzClockSeconds());
}
