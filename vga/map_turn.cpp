// The turn of the map picture onto the day mask, a plane row at a time.
#include "vga/map_turn.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/machine.h"
#include "vga/map_rotation.h"
#include "vga/plane_files.h"

namespace {
constexpr int BandTop = 34, BandBottom = 446, RightPiecesBottom = 445;
constexpr int BandBytes = (BandBottom - BandTop + 1) * Vga::RowBytes;
}  // namespace

MapPieces MakeMapPieces() { return MapPieces{std::vector<uint8_t>(BandBytes)}; }

void TurnMapOntoMask(Machine& machine, const MapRotation& rotation, MapPieces& pieces) {
    Vga& vga = machine.VgaCard();
    const int cut = rotation.cutColumn, dateLine = rotation.dateLineColumn;
    // Source columns cut + 1 and cut + 2 are not shown; nothing is right of
    // them when the cut is at 636 or later.
    const int rightFirst = cut + 3, rightCount = 638 - rightFirst + 1;
    // The characters in the band (the hour labels) go along, for the displays that show them.
    Graphics& g = machine.Draw();
    std::vector<NotedGlyph> leftGlyphs, rightGlyphs;
    g.Glyphs().ShownIn(63, BandTop, cut - 63 + 1, BandBottom - BandTop + 1, g, leftGlyphs);
    g.Glyphs().ShownIn(rightFirst, BandTop, std::max(0, rightCount), RightPiecesBottom - BandTop + 1, g, rightGlyphs);
    WriteScratchByte(machine);
    machine.Text().Clear();
    // The mask is loaded onto a cleared screen: the rows outside the band at
    // once, each plane's band once it has been kept.
    constexpr int bandOffset = BandTop * Vga::RowBytes, bandEnd = bandOffset + BandBytes;
    for (int plane = 0; plane < 4; ++plane) {
        vga.ClearBytes(plane, 0, bandOffset);
        vga.ClearBytes(plane, bandEnd, Vga::PlaneBytes - bandEnd);
    }
    for (int plane = 0; plane < 4; ++plane) {
        std::memcpy(pieces.band.data(), &vga.Planes()[plane][bandOffset], BandBytes);
        vga.ClearBytes(plane, bandOffset, BandBytes);
        LoadPlane(machine, "VVTERM", plane);
        for (int y = BandTop; y <= BandBottom; ++y) {
            const uint8_t* source = &pieces.band[(y - BandTop) * Vga::RowBytes];
            const Vga::RowPiece rowPieces[] = {{65, rightFirst, y <= RightPiecesBottom ? rightCount : 0}, {dateLine, 63, cut - 63 + 1}};
            vga.OrPlaneBits(plane, y, source, rowPieces);
        }
    }
    g.Glyphs().NoteMoved(rightGlyphs, 65, BandTop, g);
    g.Glyphs().NoteMoved(leftGlyphs, dateLine, BandTop, g);
    WriteScratchByte(machine);
}
