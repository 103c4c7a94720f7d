// Numeric helpers: floor and reduction to 0-360.
#include "astro/numeric.h"

#include <cmath>

float FloorOf(float x) { return std::floor(x); }

double Mod360(double x) { return (x / 360 - std::floor(x / 360)) * 360; }
