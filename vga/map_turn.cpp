// The turn of the map picture onto the day mask, a plane row at a time.
#include "vga/map_turn.h"

#include <algorithm>
#include <vector>

#include "platform/machine.h"
#include "vga/map_rotation.h"
#include "vga/plane_files.h"

namespace {
// The band of rows 34..446 turns; the pieces right of the cut leave out its last row.
constexpr int BandTop = 34, BandRows = 413, RightPiecesRows = BandRows - 1;
constexpr int BandBytes = BandRows * Vga::RowBytes;
}  // namespace

MapPieces MakeMapPieces() { return MapPieces{std::vector<uint8_t>(BandBytes)}; }

void TurnMapOntoMask(Machine& machine, const MapRotation& rotation, MapPieces& pieces) {
    const int cut = rotation.cutColumn, dateLine = rotation.dateLineColumn;
    // Source columns cut + 1 and cut + 2 are not shown; nothing is right of
    // them when the cut is at 636 or later.
    const int rightFirst = cut + 3, rightCount = std::max(0, 638 - rightFirst + 1);
    const BandPiece turned[] = {{.source = {rightFirst, BandTop, rightCount, RightPiecesRows}, .x = 65},
                                {.source = {63, BandTop, cut - 63 + 1, BandRows}, .x = dateLine}};
    WriteScratchByte(machine);
    machine.Text().Clear();
    machine.Draw().OrBandPiecesOverNewPlanes(BandTop, BandRows, turned, pieces.band,
                                             [&](int plane) { LoadPlane(machine, "VVTERM", plane); });
    WriteScratchByte(machine);
}
