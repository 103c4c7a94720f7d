// The CGA test machine.
#include "support/cga_rig.h"

// An empty script is passed on as nullopt, which types nothing; an empty text would instead end
// the run at its first wait.
CgaRig::CgaRig(const std::string& clockStart, const std::string& script)
    : machine(FileSystem(".", GV_DATA_DIR_FOR_TESTS), ClockSeconds(clockStart),
              script.empty() ? std::nullopt : std::optional<std::string_view>(script)) {
    machine.SetMode(ScreenMode::Cga);
}

std::vector<std::string> CgaRig::Picture(int x, int y, int width, int height) {
    std::vector<std::string> rows;
    for (int r = 0; r < height; ++r) {
        std::string row;
        // Colour 3 at (x + c, y + r) becomes the character '3' at rows[r][c].
        for (int c = 0; c < width; ++c) row += static_cast<char>('0' + machine.Draw().Pixel(x + c, y + r));
        rows.push_back(row);
    }
    return rows;
}

int CgaRig::CountColour(int colour) {
    int count = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) count += machine.Draw().Pixel(x, y) == colour;
    return count;
}
