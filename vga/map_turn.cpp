// The turn of the map picture onto the day mask, a plane row at a time.
#include "vga/map_turn.h"

#include <algorithm>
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
    const int cut = rotation.cutColumn, dateLine = rotation.dateLineColumn;
    // Source columns cut + 1 and cut + 2 are not shown; nothing is right of
    // them when the cut is at 636 or later.
    const int rightFirst = cut + 3, rightCount = std::max(0, 638 - rightFirst + 1);
    const BandPiece turned[] = {{65, rightFirst, rightCount, BandTop, RightPiecesBottom}, {dateLine, 63, cut - 63 + 1, BandTop, BandBottom}};
    WriteScratchByte(machine);
    machine.Text().Clear();
    machine.Draw().OrBandPiecesOverNewPlanes(BandTop, BandBottom, turned, pieces.band,
                                             [&](int plane) { LoadPlane(machine, "VVTERM", plane); });
    WriteScratchByte(machine);
}
