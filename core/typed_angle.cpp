// The sign rule of typed angles and the way back from a decimal value.
#include "core/typed_angle.h"

#include <cmath>

// Converts angles both ways between degrees with minutes and decimal degrees, the sign resting on
// the degrees or, when these are zero, on negativeZero.
float DecimalDegrees(float degrees, float minutes, bool negativeZero) {
    return (degrees < 0 || negativeZero) ? degrees - minutes / 60 : degrees + minutes / 60;
}

TypedAngle TypedAngleOf(float degrees, float minutes, bool negativeZero) {
    return {degrees, minutes, negativeZero, DecimalDegrees(degrees, minutes, negativeZero)};
}

TypedAngle TypedAngleFromDecimal(float decimalDegrees) {
    float degrees = std::trunc(decimalDegrees);
    float minutes = std::round(std::fabs(decimalDegrees - degrees) * 60);
    // Rounding can reach a full degree: 10.995 gives 59.7 minutes, rounded to 60, and becomes 11
    // degrees 0.
    if (minutes == 60) {
        degrees += decimalDegrees < 0 ? -1.0f : 1.0f;
        minutes = 0;
    }
    return {degrees, minutes, IsNegativeZero(degrees, decimalDegrees), decimalDegrees};
}

bool IsNegativeZero(float degrees, float decimal) {
    // Since -0.0 equals 0, only signbit tells them apart.
    return degrees == 0 && (std::signbit(degrees) || decimal < 0);
}
