// Solar coordinates, position, equation of time and distance.
#include "astro/solar_coordinates.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/numeric.h"

namespace {

// Equation of centre in degrees for a mean anomaly in radians.
double EquationOfCentreDeg(double t, double t2, double meanAnomalyRad) {
    // The coefficients are degrees although the sines take radians. At t = 0 and an anomaly of a
    // quarter turn the sines are 1, 0 and -1, giving 1.919460 - 0.000293 = 1.919167 degrees.
    return (1.919460 - 0.004789 * t - 0.000014 * t2) * std::sin(meanAnomalyRad) +
           (0.020094 - 0.000100 * t) * std::sin(2 * meanAnomalyRad) + 0.000293 * std::sin(3 * meanAnomalyRad);
}

double Eccentricity(double t, double t2) { return 0.01675104 - 0.0000418 * t - 0.000000126 * t2; }

}  // namespace

SolarCoordinates ComputeSolarCoordinates(double julianDate) {
    SolarCoordinates sun;
    // Julian date 2451545 lies 36525 days after the epoch and gives t = 1.
    const double t = (julianDate - 2415020.0) / 36525;
    const double t2 = t * t;
    sun.centuriesSince1900 = t;
    sun.centuriesSquared = t2;
    sun.centuriesCubed = t * t2;
    sun.meanLongitudeDeg = 279.69668 + 36000.76892 * t + 0.0003025 * t2;
    // The rounding to single is part of the results: at t = 1 the longitude is about 36280
    // degrees, where neighbouring singles lie 1/256 degree apart. Reducing the angle first would
    // change the values computed from it.
    sun.meanLongitudeRad = DegToRad(static_cast<float>(sun.meanLongitudeDeg));
    sun.meanAnomalyDeg = 358.47583 + 35999.04975 * t - 0.000150 * t2 - 0.0000033 * sun.centuriesCubed;
    sun.meanAnomalyRad = DegToRad(static_cast<float>(sun.meanAnomalyDeg));
    sun.equationOfCentreDeg = EquationOfCentreDeg(t, t2, sun.meanAnomalyRad);
    sun.trueLongitudeDeg = sun.meanLongitudeDeg + sun.equationOfCentreDeg;
    const double nodeDeg = 259.18 - 1934.142 * t;
    sun.apparentLongitudeDeg =
        sun.trueLongitudeDeg - 0.00569 - 0.00479 * std::sin(DegToRad(static_cast<float>(nodeDeg)));
    return sun;
}

SolarPosition ComputeSolarPosition(const SolarCoordinates& sun) {
    const double t = sun.centuriesSince1900, t2 = sun.centuriesSquared, t3 = sun.centuriesCubed;
    const float obliquity = DegToRad(static_cast<float>(23.452294 - 0.0130125 * t - 0.00000164 * t2 + 0.000000503 * t3));
    const float lambda = DegToRad(static_cast<float>(sun.trueLongitudeDeg));
    // The two components go in separately to keep the quadrant; an arctangent of their quotient
    // could not tell a longitude of 45 degrees from 225.
    const float alpha = AngleFromComponents(std::cos(obliquity) * std::sin(lambda), std::cos(lambda));
    SolarPosition position;
    // Fifteen degrees make an hour, so 90 degrees become 6.
    position.rightAscensionHours = RadToDeg(alpha) / 15;
    const float s = std::sin(obliquity) * std::sin(lambda);
    // An arcsine written as an arctangent. The size of s cannot exceed the sine of the obliquity,
    // about 0.4, so the root stays well away from zero.
    position.declinationDeg = RadToDeg(std::atan(s / std::sqrt(1 - s * s)));

    const double e = Eccentricity(t, t2);
    const float halfTan = std::tan(obliquity / 2);
    const float y = halfTan * halfTan;
    const double l = sun.meanLongitudeRad, m = sun.meanAnomalyRad;
    const double equationRad = y * std::sin(2 * l) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l) -
                               0.5 * y * y * std::sin(4 * l) - 1.25 * e * e * std::sin(2 * m);
    // A turn of 360 degrees takes 1440 minutes, hence four minutes a degree.
    position.equationOfTimeMinutes = RadToDeg(static_cast<float>(equationRad)) * 4.0;
    position.equationOfTimeHours = position.equationOfTimeMinutes / 60;
    return position;
}

BodyDistance ComputeSunDistance(const SolarCoordinates& sun) {
    const double t = sun.centuriesSince1900, t2 = sun.centuriesSquared;
    // Computed anew without the cubic term that meanAnomalyDeg includes, so using the stored
    // anomaly instead could shift the distance slightly.
    const double meanAnomalyRad = DegToRad(static_cast<float>(358.47583 + 35999.04975 * t - 0.00015 * t2));
    const double centreRad = DegToRad(static_cast<float>(EquationOfCentreDeg(t, t2, meanAnomalyRad)));
    const double trueAnomaly = meanAnomalyRad + centreRad;
    const double e = Eccentricity(t, t2);
    // The ellipse's radius at the true anomaly: at t = 0 and anomaly 0 it comes to about 0.98325,
    // the nearest point of the orbit.
    const double radiusAu = 1.0000002 * (1 - e * e) / (1 + e * std::cos(trueAnomaly));
    const double km = radiusAu * 149597890;
    return {km * 0.62137119, static_cast<float>(km * 100 / 149600000)};
}
