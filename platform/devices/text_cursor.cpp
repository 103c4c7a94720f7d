// The blink and the shape of the text cursor.
#include "platform/devices/text_cursor.h"

#include <cmath>

bool CursorLitAt(double secondsSinceMidnight) {
    return std::fmod(std::floor(secondsSinceMidnight / CursorBlinkHalfPeriodSeconds), 2.0) == 0.0;
}

double SecondsToCursorTurn(double secondsSinceMidnight) {
    const double halves = secondsSinceMidnight / CursorBlinkHalfPeriodSeconds;
    return (std::floor(halves) + 1 - halves) * CursorBlinkHalfPeriodSeconds;
}

CursorScanLines CursorScanLinesOf(int cellHeight) {
    // The BIOS's underline of the 8-line cell, two lines above the foot of the 16-line one.
    return cellHeight >= 16 ? CursorScanLines{13, 14} : CursorScanLines{cellHeight - 2, cellHeight - 1};
}
