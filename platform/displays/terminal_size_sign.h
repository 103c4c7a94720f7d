// The sign that stands instead of a screen the terminal is too small for.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/devices/screen_mode.h"
#include "platform/displays/terminal_writer.h"

// The colours of the terminal display's signs: black on light grey.
inline constexpr uint32_t SignForeground = 0x000000, SignBackground = 0xAAAAAA;

// The columns and rows a graphics picture needs in half blocks: a column for
// each of the 80 text cells of its words, and rows enough to keep them apart.
inline constexpr int PictureColumnsNeeded = 80, PictureRowsNeeded = 24;

// Nothing when a terminal of columns x rows shows the screen of this mode:
// a text screen needs its textColumns (its rows scroll), a graphics picture
// PictureColumnsNeeded x PictureRowsNeeded. Otherwise the sign's text.
std::optional<std::string> TooSmallSign(ScreenMode mode, int textColumns, int columns, int rows);

// A terminal of columns x rows showing nothing but the sign on its top row.
std::vector<ShownCell> SignAlone(const std::string& sign, int columns, int rows);
