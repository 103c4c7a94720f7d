// The band turn: rows of the VGA planes laid back in pieces at other
// columns over a new picture, a plane at a time, moved as shifted plane
// bytes; the glyph notes and overlay marks on the pieces go with their pixels.
#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

void Graphics::OrBandPiecesOverNewPlanes(int top, int rows, std::span<const BandPiece> pieces, std::vector<uint8_t>& scratch,
                                         const std::function<void(int plane)>& drawPlane) {
    const int end = top + rows;
    assert(m_mode == ScreenMode::Vga && 0 <= top && rows > 0 && end <= Vga::Height);
    std::vector<PieceMarks> marks;
    KeepPieceMarks(pieces, marks);
    std::vector<std::vector<NotedGlyph>> notes(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) m_glyphNotes.ShownIn(pieces[i].source, *this, notes[i]);
    // The band split into runs of rows that take the same pieces.
    std::vector<int> runStarts{top, end};
    for (const BandPiece& piece : pieces)
        for (int edge : {piece.source.y, piece.source.Bottom()}) runStarts.push_back(std::clamp(edge, top, end));
    std::sort(runStarts.begin(), runStarts.end());
    runStarts.erase(std::unique(runStarts.begin(), runStarts.end()), runStarts.end());
    const int bandOffset = top * Vga::RowBytes, bandBytes = rows * Vga::RowBytes;
    scratch.resize(static_cast<size_t>(bandBytes));
    std::vector<Vga::RowPiece> rowPieces;
    for (int plane = 0; plane < 4; ++plane) {
        std::memcpy(scratch.data(), &m_vga.Planes()[plane][bandOffset], static_cast<size_t>(bandBytes));
        m_vga.ClearBytes(plane, 0, Vga::PlaneBytes);
        drawPlane(plane);
        for (size_t run = 0; run + 1 < runStarts.size(); ++run) {
            rowPieces.clear();
            for (const BandPiece& piece : pieces)
                if (piece.source.y <= runStarts[run] && runStarts[run] < piece.source.Bottom())
                    rowPieces.push_back({piece.x, piece.source.x, piece.source.width});
            for (int y = runStarts[run]; y < runStarts[run + 1]; ++y)
                m_vga.OrPlaneBits(plane, y, &scratch[static_cast<size_t>(y - top) * Vga::RowBytes], rowPieces);
        }
    }
    RestorePieceMarks(top, end, pieces, marks);
    for (size_t i = 0; i < pieces.size(); ++i) m_glyphNotes.NoteMoved(notes[i], pieces[i].x, pieces[i].source.y, *this);
}
