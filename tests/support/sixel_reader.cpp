// A small sixel reader: raster attributes, colour definitions (RGB in
// percent), colour selection, repeats, graphics carriage return and new line.
#include "support/sixel_reader.h"

#include <cctype>
#include <stdexcept>

namespace {

// The number at bytes[i], moving i past it (0 when there is none).
int NumberAt(std::string_view bytes, size_t& i) {
    // Stops on the first byte that is not a digit: for "12;" it returns 12 and leaves i on the
    // ';', which callers step over themselves.
    int value = 0;
    while (i < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[i]))) value = value * 10 + (bytes[i++] - '0');
    return value;
}

uint32_t FromPercent(int r, int g, int b) {
    // Adding 50 before the division rounds to the nearest value: 50 percent gives (12750 + 50) /
    // 100 = 128, and 100 percent gives 255.
    auto channel = [](int percent) { return static_cast<uint32_t>((percent * 255 + 50) / 100); };
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

// Paints the image body (after "q", up to ST) with its top left at pixel (left, top).
PaintedImage PaintBody(std::string_view body, int left, int top, TerminalCanvas& canvas) {
    // The registers belong to this one image and start black, so colours defined in an earlier
    // image do not carry over.
    std::vector<uint32_t> registers(256, 0);
    uint32_t colour = 0;
    // band is the top pixel row of the current six-row strip; right and bottom are the exclusive
    // ends of what was painted, counted from the image's own corner.
    int x = 0, band = 0, right = 0, bottom = 0;
    PaintedImage image;
    for (size_t i = 0; i < body.size();) {
        const char c = body[i];
        if (c == '"') {
            ++i;
            NumberAt(body, i), ++i, NumberAt(body, i), ++i;  // aspect ratio
            image.width = NumberAt(body, i), ++i;
            // No step after the last number: i already stands on the next command byte.
            image.height = NumberAt(body, i);
        } else if (c == '#') {
            ++i;
            const int index = NumberAt(body, i);
            // With a ';' the index is being defined, without one only selected. A definition falls
            // through to the selection below, so it also becomes the current colour.
            if (i < body.size() && body[i] == ';') {
                ++i;
                const int space = NumberAt(body, i);
                ++i;
                const int r = NumberAt(body, i);
                ++i;
                const int g = NumberAt(body, i);
                ++i;
                const int b = NumberAt(body, i);
                if (space != 2) throw std::runtime_error("sixel: only RGB colours are read");
                registers.at(static_cast<size_t>(index)) = FromPercent(r, g, b);
            }
            colour = registers.at(static_cast<size_t>(index));
        } else if (c == '$') {
            // Back to the left edge of the same band, so that another colour can be laid over it.
            x = 0, ++i;
        } else if (c == '-') {
            x = 0, band += 6, ++i;
        } else if (c == '!' || (c >= '?' && c <= '~')) {
            int count = 1;
            // "!5~" paints '~' in five columns; a data byte without a repeat is a run of one.
            if (c == '!') {
                ++i;
                count = NumberAt(body, i);
            }
            // '?' (63) stands for no pixels and '~' (126) for all six, with bit 0 at the top. at()
            // throws when the body ends right after a repeat count.
            const int bits = body.at(i++) - '?';
            for (int k = 0; k < count; ++k, ++x)
                for (int bit = 0; bit < 6; ++bit) {
                    // A clear bit leaves the pixel as it was, which lets several colour passes
                    // build up one band.
                    if (!(bits & (1 << bit))) continue;
                    const int px = left + x, py = top + band + bit;
                    // The extent grows before the canvas check, so the size also counts pixels
                    // that fall off the canvas.
                    right = std::max(right, x + 1), bottom = std::max(bottom, band + bit + 1);
                    if (px < canvas.width && py < canvas.height) canvas.pixels[static_cast<size_t>(py) * canvas.width + px] = colour;
                }
        } else {
            throw std::runtime_error(std::string("sixel: unexpected byte ") + c);
        }
    }
    // Without raster attributes the size is what was really painted; blank columns at the right do
    // not count.
    if (image.width == 0) image.width = right, image.height = bottom;
    return image;
}

}  // namespace

TerminalCanvas::TerminalCanvas(int columns, int rows, int cellWidthPixels, int cellHeightPixels)
    : width(columns * cellWidthPixels),
      height(rows * cellHeightPixels),
      cellWidth(cellWidthPixels),
      cellHeight(cellHeightPixels),
      pixels(static_cast<size_t>(width) * height, Unpainted) {}

std::vector<PaintedImage> PaintSixels(std::string_view bytes, TerminalCanvas& canvas) {
    std::vector<PaintedImage> images;
    int row = 1, column = 1;
    for (size_t i = 0; i < bytes.size();) {
        // Only "ESC [ row ; column H" moves the cursor: "ESC[3;5H" sets row 3, column 5, while
        // "ESC[31m" has no ';' and is just skipped.
        if (bytes.substr(i, 2) == "\x1b[") {
            size_t j = i + 2;
            const int r = NumberAt(bytes, j);
            if (j < bytes.size() && bytes[j] == ';') {
                ++j;
                const int c = NumberAt(bytes, j);
                if (j < bytes.size() && bytes[j] == 'H') row = r, column = c;
            }
            i = j + 1;
        } else if (bytes.substr(i, 2) == "\x1bP") {
            const size_t q = bytes.find('q', i), end = bytes.find("\x1b\\", i);
            if (q == std::string_view::npos || end == std::string_view::npos || q > end) throw std::runtime_error("sixel: unfinished image");
            // Cells count from 1 and pixels from 0: row 3 with cells 16 pixels high starts at
            // pixel row 32.
            PaintedImage image = PaintBody(bytes.substr(q + 1, end - q - 1), (column - 1) * canvas.cellWidth, (row - 1) * canvas.cellHeight, canvas);
            image.row = row, image.column = column;
            images.push_back(image);
            i = end + 2;
        } else {
            ++i;
        }
    }
    return images;
}
