// Earth-Moon distance from the Moon's horizontal parallax (Meeus' series in
// centuries from 1900), then the Earth-Sun distance for the same instant.
#include <cmath>

#include "astro/moon.h"
#include "astro/numeric.h"
#include "astro/solar_coordinates.h"

namespace {

// A reduced angle in degrees as radians, through single precision.
double ReducedRad(double degrees) { return DegToRad(static_cast<float>(Mod360(degrees))); }
// The angle is narrowed without reduction, which suits slowly growing arguments. The fast ones go
// through ReducedRad, because a single near 477198 degrees has steps of 1/32 degree.
double SineDeg(double degrees) { return std::sin(DegToRad(static_cast<float>(degrees))); }

// A row is one cosine term of the parallax in degrees. The second row stands for 0.009531 cos(2D -
// M'), and the row starting with 0.000026 for that coefficient times e squared times cos(2D - 2M).
// The rows are filled by position, so the field order must stay as it is.
struct ParallaxTerm {
    double coefficientDeg;
    int eccentricityPower;  // 0, 1 or 2: multiplied by e to that power
    int d, m, mp, f;        // multiples of D, M, M' and F in the cosine's argument
};

// clang-format off
constexpr ParallaxTerm parallaxTerms[] = {
    {+0.051818, 0, 0, 0, 1, 0},  {+0.009531, 0, 2, 0, -1, 0}, {+0.007843, 0, 2, 0, 0, 0},
    {+0.002824, 0, 0, 0, 2, 0},  {+0.000857, 0, 2, 0, 1, 0},  {+0.000533, 1, 2, -1, 0, 0},
    {+0.000401, 1, 2, -1, -1, 0}, {+0.000320, 1, 0, -1, 1, 0}, {-0.000271, 0, 1, 0, 0, 0},
    {-0.000264, 1, 0, 1, 1, 0},  {-0.000198, 0, 0, 0, -1, 2}, {+0.000173, 0, 0, 0, 3, 0},
    {+0.000167, 0, 4, 0, -1, 0}, {-0.000111, 1, 0, 1, 0, 0},  {+0.000103, 0, 4, 0, -2, 0},
    {-0.000084, 0, -2, 0, 2, 0}, {-0.000083, 1, 2, 1, 0, 0},  {+0.000079, 0, 2, 0, 2, 0},
    {+0.000072, 0, 4, 0, 0, 0},  {+0.000064, 1, 2, -1, 1, 0}, {-0.000063, 1, 2, 1, -1, 0},
    {+0.000041, 1, 1, 1, 0, 0},  {+0.000035, 1, 0, -1, 2, 0}, {-0.000033, 0, -2, 0, 3, 0},
    {-0.000030, 0, 1, 0, 1, 0},  {-0.000029, 0, -2, 0, 0, 2}, {-0.000029, 1, 0, 1, 2, 0},
    {+0.000026, 2, 2, -2, 0, 0}, {-0.000023, 0, -2, 0, 1, 2}, {+0.000019, 1, 4, -1, -1, 0},
};
// clang-format on

}  // namespace

Distances ComputeDistances(const SolarCoordinates& sun) {
    const double t = sun.centuriesSince1900, t2 = sun.centuriesSquared, t3 = sun.centuriesCubed;
    // This small correction in degrees is shared by F, D and M', but not by M.
    const double great = 0.003964 * SineDeg(346.56 + 132.87 * t - 0.0091731 * t2);
    // The node stays in unreduced degrees because F also needs it with an offset added; only its
    // plain sine is taken from the reduced angle.
    const double nodeDeg = 259.183275 - 1934.142 * t + 0.002078 * t2 + 0.0000022 * t3;
    const double sinNode = std::sin(ReducedRad(nodeDeg));
    const double sinP = SineDeg(51.2 + 20.2 * t);
    const double f = ReducedRad(11.250889 + 483202.0251 * t - 0.003211 * t2 - 0.0000003 * t3 - 0.024691 * sinNode -
                                0.004328 * SineDeg(nodeDeg + 275.05 - 2.3 * t) + great);
    const double d = ReducedRad(350.737486 + 445267.1142 * t - 0.001436 * t2 + 0.0000019 * t3 + 0.002011 * sinP +
                                0.001964 * sinNode + great);
    const double mp = ReducedRad(296.104608 + 477198.8491 * t + 0.009192 * t2 + 0.0000144 * t3 + 0.000817 * sinP +
                                 0.002541 * sinNode + great);
    const double m = ReducedRad(358.475833 + 35999.0498 * t - 0.00015 * t2 - 0.0000033 * t3 - 0.00177 * sinP);
    // The factor falls slowly, to about 0.9975 at t = 1, and scales the terms that contain the
    // Sun's anomaly M.
    const double e = 1 - 0.002495 * t - 0.00000752 * t2;

    // The sum starts from the constant term, which alone gives about 384,400 km, or 100 percent.
    double parallaxDeg = 0.950724;
    for (const ParallaxTerm& term : parallaxTerms) {
        const double factor = term.eccentricityPower == 0 ? 1 : (term.eccentricityPower == 1 ? e : e * e);
        parallaxDeg += term.coefficientDeg * factor * std::cos(term.d * d + term.m * m + term.mp * mp + term.f * f);
    }
    // The Earth's equatorial radius over the sine of the parallax is the distance, so a larger
    // parallax means a nearer Moon: 1 degree gives about 365,460 km, or 95 percent.
    const double km = 6378.14 / std::sin(DegToRad(static_cast<float>(parallaxDeg)));
    const BodyDistance moon{km * 0.62137119, static_cast<float>(km * 100 / 384400)};
    return {moon, ComputeSunDistance(sun)};
}
