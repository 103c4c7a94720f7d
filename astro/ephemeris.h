// The derived solar and lunar values of the chosen instant, filled by
// UpdateEphemeris, and the observer they are computed for. Fields keep the
// widths the program computes in: single = float, double = double.
#pragma once
#include <cstdint>
#include <string>

// Where and on which clock the user observes.
struct Observer {
    float latitudeDeg = 0;   // north positive
    float longitudeDeg = 0;  // west positive
    float zoneHours = 0;     // hours west of Greenwich, 0 to under 24
    float dstFlag = 0;       // 1 in daylight-saving time, 0 in standard time
};

struct SunEphemeris {
    double ephemerisJulianDate = 0;    // universal time, middle of the chosen local hour
    float rightAscensionHours = 0;     // 0 to under 24
    float declinationDeg = 0;          // north positive
    double equationOfTimeMinutes = 0;  // positive when the sundial is ahead of the clock
    double equationOfTimeHours = 0;

    // Sunrise and sunset as local clock angles (0 local midnight, two pi 24 h).
    float riseAngle = 0;
    float setAngle = 0;  // unwrapped by two pi when earlier than riseAngle
    float previousRiseAngle = 0, previousSetAngle = 0;  // last earlier day with both
    float riseHour = 0, riseMinute = 0;
    float setHour = 0, setMinute = 0;
    int16_t setHour12 = 0, riseHour12 = 0;  // 1 to 12
    float daylightPercent = 0;
    float noRiseOrSet = 0;  // 1 when the Sun neither rises nor sets on the chosen date
    // The daily model's Sun of the last day evaluated, radians.
    float dailyRightAscension = 0, dailyDeclination = 0, dailyMeanLongitude = 0, dailyTrueLongitude = 0;
};

struct MoonEphemeris {
    float eclipticLongitude = 0;  // radians, not reduced
    float eclipticLatitude = 0;   // radians
    float rightAscensionHours = 0;
    float declinationDeg = 0;
    float phasePercent = 0;  // illuminated fraction, 0 to 100
    float ageDays = 0;       // since the last mean new moon
    std::string phaseWordUpper;  // "WAXING" / "WANING"
    std::string phaseWordLower;  // "waxing" / "waning"
};
