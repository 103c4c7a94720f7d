// The four rectangle copies that turn the map under the day mask.
#include "vga/map_turn.h"

#include "platform/machine.h"
#include "vga/map_rotation.h"
#include "vga/plane_files.h"

namespace {
constexpr int PieceCapacityWords = 31001;
enum Piece { A, B, C, D };
}  // namespace

MapPieces MakeMapPieces() {
    MapPieces pieces;
    for (ImageBuffer& piece : pieces) piece.capacityWords = PieceCapacityWords;
    return pieces;
}

void TurnMapOntoMask(Machine& machine, const MapRotation& rotation, MapPieces& pieces) {
    Graphics& g = machine.Draw();
    const int cut = rotation.cutColumn, dateLine = rotation.dateLineColumn;
    // Source columns cut + 1 and cut + 2 are not shown; C and D are empty
    // when nothing is left right of them.
    const bool rightPieces = cut + 3 <= 638;
    g.GetRect(63, 34, cut, 240, pieces[A]);
    g.GetRect(63, 241, cut, 446, pieces[B]);
    if (rightPieces) {
        g.GetRect(cut + 3, 34, 638, 240, pieces[C]);
        g.GetRect(cut + 3, 241, 638, 445, pieces[D]);
    }
    WriteScratchByte(machine);
    g.Clear();
    machine.Text().Clear();
    LoadPlanes(machine, "VVTERM");
    if (rightPieces) {
        g.PutRect(pieces[C], 65, 34, PutMode::Or);
        g.PutRect(pieces[D], 65, 241, PutMode::Or);
    }
    g.PutRect(pieces[A], dateLine, 34, PutMode::Or);
    g.PutRect(pieces[B], dateLine, 241, PutMode::Or);
    WriteScratchByte(machine);
}
