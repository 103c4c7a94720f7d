// The shipped data files read the way the programs read them: a headless
// machine whose data directory is data/ and whose working directory is a
// fresh temporary one, so that nothing is ever written into data/.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/headless_machine.h"
#include "support/temp_dir.h"

std::filesystem::path ShippedDataDir();
// The whole content of a file of data/.
std::vector<uint8_t> ReadShippedFile(const std::string& name);

// A screen's colours, row-major.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> colours;
    int At(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

class ShippedDataMachine {
public:
    ShippedDataMachine();
    ~ShippedDataMachine();
    Machine& Get() { return m_machine; }
    const TempDir& Dir() const { return m_dir; }
    // The VGA map picture of the four plane files base.BLU ... base.INT.
    Picture VgaMap(std::string_view base);
    // The CGA world picture of MAPC30.DAT.
    Picture CgaMap();

private:
    TempDir m_dir;
    HeadlessMachine m_machine;
};
