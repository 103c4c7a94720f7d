// The Moon's position, phase and age (single-precision series in days).
#include "astro/moon.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/daily_sun.h"
#include "astro/numeric.h"

namespace {

// The angles grow with the day count and are not reduced, which is harmless inside sines and
// cosines but leaves the longitude made from them unreduced.
struct MoonArguments {
    float meanAnomaly, meanLongitude, elongation, latitudeArgument, sunMeanAnomaly;  // radians
};

// Each pair is the angle at day 0 plus its motion per day; 0.228027146 radians a day is one turn
// in about 27.55 days. The last pair repeats the mean anomaly in DailySun, so the two belong
// together.
MoonArguments ArgumentsAt(float d) {
    return {1.5473615f + d * 0.228027146f, 1.3640104f + d * 0.229971502f, 2.7634272f + d * 0.212768711f,
            4.9960811f + d * 0.230895721f, 6.23471212f + d * 0.0172019694f};
}

float LongitudeOf(const MoonArguments& a) {
    const float mp = a.meanAnomaly, dd = a.elongation, f = a.latitudeArgument, m = a.sunMeanAnomaly;
    // The coefficients are millionths of a radian; the largest shifts the longitude by up to
    // 0.10976, about 6.3 degrees.
    const float terms = 109760 * std::sin(mp) - 22236 * std::sin(mp - 2 * dd) + 11490 * std::sin(2 * dd) +
                        3728 * std::sin(2 * mp) - 3232 * std::sin(m) - 1996 * std::sin(2 * f);
    return a.meanLongitude + terms * 0.000001f;
}

}  // namespace

float MoonEclipticLongitude(float days) { return LongitudeOf(ArgumentsAt(days)); }

float MoonPhasePercent(float moonLongitude, float sunTrueLongitude) {
    // With the Moon opposite the Sun i is 0 and the result 100; with equal longitudes i is pi and
    // the result 0.
    const float i = Pi - (moonLongitude - sunTrueLongitude);
    return 100 - (1 - std::cos(i)) * 50;
}

MoonEphemeris ComputeMoon(double julianDate, float sunRightAscensionHours, float dailyTrueLongitude) {
    MoonEphemeris moon;
    // This count starts at 2444239.4, a tenth of a day before the one in LocalNoonDaysSince1980,
    // so the two day numbers are not interchangeable.
    const auto d = static_cast<float>(julianDate - 2444239.4);
    const MoonArguments a = ArgumentsAt(d);
    const float lambda = LongitudeOf(a);
    const float f = a.latitudeArgument, mp = a.meanAnomaly, dd = a.elongation;
    const float beta = (89503 * std::sin(f) + 4897 * std::sin(mp + f) + 4847 * std::sin(mp - f) -
                        3023 * std::sin(f - 2 * dd)) *
                       0.000001f;
    moon.eclipticLongitude = lambda;
    moon.eclipticLatitude = beta;

    const float eps = DailyObliquityRad;
    const float cosBetaCosLambda = std::cos(beta) * std::cos(lambda);
    const float alpha = AngleFromComponents(
        std::cos(beta) * std::sin(lambda) * std::cos(eps) - std::sin(eps) * std::sin(beta), cosBetaCosLambda);
    moon.rightAscensionHours = RadToDeg(alpha) / 15;
    const float sinDelta = std::cos(beta) * std::sin(lambda) * std::sin(eps) + std::sin(beta) * std::cos(eps);
    // cos(alpha) is never exactly 0 in practice; should it be, cos(delta) is
    // taken from sin(delta) instead of dividing by zero.
    const float cosAlpha = std::cos(alpha);
    const float cosDelta = cosAlpha != 0 ? cosBetaCosLambda / cosAlpha : std::sqrt(1 - sinDelta * sinDelta);
    float delta = AngleFromComponents(sinDelta, cosDelta);
    if (delta > Pi) delta = delta - TwoPi;
    moon.declinationDeg = RadToDeg(delta);

    moon.phasePercent = MoonPhasePercent(lambda, dailyTrueLongitude);
    float h = moon.rightAscensionHours - sunRightAscensionHours;
    // The wrap handles a Moon past 0 hours: Moon 1 and Sun 23 give -22, then 2, which is waxing.
    if (h < 0) h = h + 24;
    moon.waxing = h < 12;

    const double cycles = (julianDate - 2443192.6511) / SynodicMonthDays;
    // Flooring rather than truncating keeps the age positive before the reference new moon: -0.25
    // cycles becomes 0.75, about 22.1 days.
    moon.ageDays = static_cast<float>((cycles - std::floor(cycles)) * SynodicMonthDays);
    return moon;
}
