// The CGA map's stroke font: letters, digits and a few signs three pixels
// wide and five high, drawn at any pixel in the pen colour. The pen stands at
// the lower-left pixel of a glyph's cell, on the baseline; a glyph draws its
// pixels, then moves the pen to the next cell, setting the pixel there to
// colour 0 (the PC's point operation). Glyphs never clear their cell.
#pragma once
#include <cstdint>
#include <string_view>

class Graphics;

// Characters of the signs that have no key of their own in a text.
inline constexpr char DegreeGlyph = '@';
inline constexpr char MinuteMarkGlyph = '`';
inline constexpr char ShortArrowGlyph = '>';  // points right, for the date lines
inline constexpr char LongArrowGlyph = '/';   // points up and right, towards the hour labels
inline constexpr char BlankGlyph = ' ';       // nothing, advance 2
inline constexpr char ZeroWidthGlyph = '_';   // nothing at all

// The first entry of a digit table: "0", or a blank of 2 columns or of none.
enum class LeadingDigit {
    Zero,
    Blank,
    ZeroWidth
};
// A list of digit glyphs chosen by digit + 1; a digit beyond its end draws nothing.
struct DigitTable {
    LeadingDigit first = LeadingDigit::Zero;
    int16_t entries = 10;
};
inline constexpr DigitTable AllDigits{LeadingDigit::Zero, 10};
inline constexpr DigitTable DigitsTo1{LeadingDigit::Zero, 2};
inline constexpr DigitTable DigitsTo2{LeadingDigit::Zero, 3};
inline constexpr DigitTable DigitsTo3{LeadingDigit::Zero, 4};
inline constexpr DigitTable DigitsTo5{LeadingDigit::Zero, 6};
inline constexpr DigitTable BlankZeroTo9{LeadingDigit::Blank, 10};
inline constexpr DigitTable BlankZeroTo2{LeadingDigit::Blank, 3};
inline constexpr DigitTable ZeroWidthTo3{LeadingDigit::ZeroWidth, 4};

// Draws text in the font through one pen colour; the pen is the graphics pen.
class StrokeWriter {
public:
    StrokeWriter(Graphics& graphics, int colour) : m_graphics(graphics), m_colour(colour) {}
    void SetColour(int colour) { m_colour = colour; }

    // Places the pen, setting the pixel there to colour 0.
    void MoveTo(int x, int y);
    // Moves the pen right by columns (a word gap), setting the pixel there to colour 0.
    void Gap(int columns);
    // One glyph; a character the font lacks (Q, lower case, comma) draws nothing.
    void Glyph(char c);
    void Text(std::string_view text);
    // Entry digit + 1 of table; nothing when the digit lies outside it.
    void Digit(int digit, DigitTable table);
    // Two digits: tens INT(n / 10) from tensTable, then the units INT(n - 10 tens).
    void TwoDigits(float n, DigitTable tensTable);
    // The pen's pixel in colour (a dot after a word, as in "DAYLIGHT.").
    void Dot(int colour);
    // The three letters of month 1 to 12 ("JAN" ... "DEC"); nothing otherwise.
    void Month(int month);

private:
    Graphics& m_graphics;
    int m_colour;
};
