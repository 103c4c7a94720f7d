// Quadrant-correct arctangent in single precision.
#include "astro/angles.h"

#include <cmath>

#include "astro/numeric.h"

float AngleFromComponents(float y, float x) {
    float angle = 0;
    if (x == 0) {
        angle = y < 0 ? -Pi / 2 : Pi / 2;
    } else {
        angle = std::atan(y / x);
    }
    // The arctangent misses the left half-plane: (-1, -1) first gives pi/4, and adding pi makes 5
    // pi/4.
    if (x < 0) angle = angle + Pi;
    if (angle < 0) angle = angle + TwoPi;
    return angle;
}
