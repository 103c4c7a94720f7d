// What a terminal says of its graphics: asked once when the terminal display
// starts, answered on the terminal's input. A terminal that shows sixel
// images lists 4 among its primary device attributes; one that speaks the
// kitty graphics protocol answers a query image with "OK". The device
// attributes are asked last, so their answer ends what the terminal says.
#pragma once
#include <string_view>

enum class TerminalGraphics {
    None,
    Sixel,
    Kitty
};

// The size of one character cell in the terminal's pixels.
struct CellPixels {
    int width = 0, height = 0;
    bool Known() const { return width > 0 && height > 0; }
    bool operator==(const CellPixels&) const = default;
};

// The bytes that ask: a kitty query image, the cell and text-area sizes in
// pixels, the largest sixel image, then the primary device attributes.
std::string_view TerminalGraphicsQuery();

class TerminalGraphicsProbe {
public:
    // Takes one answer of the terminal (a whole escape sequence as it came).
    void TakeAnswer(std::string_view answer);
    // The device attributes came: every answer to the query is in.
    bool Answered() const { return m_answered; }
    // The best graphics the terminal shows, None until Answered.
    TerminalGraphics Graphics() const;
    // The cell size the terminal told, for a terminal of columns x rows
    // cells (its text area's size divided among them when only that came).
    CellPixels Cell(int columns, int rows) const;
    // The widest sixel image the terminal shows whole, in pixels; 0 when it did not say.
    int LargestSixelWidth() const { return m_largestSixelWidth; }

private:
    bool m_answered = false, m_sixel = false, m_kitty = false;
    CellPixels m_cell;
    int m_areaWidth = 0, m_areaHeight = 0;  // pixels of the text area, when told
    int m_largestSixelWidth = 0;
};
