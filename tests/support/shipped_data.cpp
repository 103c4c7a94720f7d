// Loading the shipped pictures through the programs' own readers.
#include "support/shipped_data.h"
#include "platform/dos/memory_image.h"

#include <fstream>
#include <iterator>

#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"
#include "platform/dos/files.h"
#include "vga/plane_files.h"

// Reads shipped files either as raw bytes or as decoded pictures. The map methods set the
// machine's screen mode, load the data through the programs' own loaders, then copy the screen out
// pixel by pixel, and they depend on that order. Both work on the one machine that Get() hands
// out, so a call changes the mode and screen a test sees there.
std::filesystem::path ShippedDataDir() { return GV_DATA_DIR_FOR_TESTS; }

// A file that cannot be opened gives an empty vector, not an exception.
std::vector<uint8_t> ReadShippedFile(const std::string& name) {
    std::ifstream in(ShippedDataDir() / name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// m_dir is declared before m_machine, so the work directory's path is known when the file system
// is built from it.
ShippedDataMachine::ShippedDataMachine()
    : m_machine(FileSystem(m_dir.WorkDir(), ShippedDataDir())) {}

ShippedDataMachine::~ShippedDataMachine() = default;

Picture ShippedDataMachine::VgaMap(std::string_view base) {
    m_machine.SetMode(ScreenMode::Vga);
    LoadPlanes(m_machine, base);
    Picture picture{Vga::Width, Vga::Height, {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.colours.push_back(m_machine.VgaCard().Pixel(x, y));
    return picture;
}

Picture ShippedDataMachine::CgaMap() {
    m_machine.SetMode(ScreenMode::Cga);
    Graphics& g = m_machine.Draw();
    LoadMemoryImage(g, m_machine.Files(), "MAPC30.DAT");
    Picture picture{320, 200, {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.colours.push_back(static_cast<uint8_t>(g.Pixel(x, y)));
    return picture;
}
