// The solar and lunar values that the VGA map and its panel show, taken from
// the ephemeris of the program state in one place.
#pragma once
#include <cstdint>
#include <string>

struct ProgramState;

struct PanelDate {
    int16_t day = 1, month = 1, year = 2000;
};

struct MapSky {
    float sunDeclinationDeg = 0;
    float equationOfTimeHours = 0;  // positive when the sundial is ahead of the clock
    float sunRightAscensionHours = 0;
    float moonDeclinationDeg = 0;
    float moonRightAscensionHours = 0;
    float moonAgeDays = 0;
    float moonPhasePercent = 0;
    std::string moonPhaseWord;  // "WAXING" or "WANING"

    // Sunrise and sunset of the chosen date.
    bool noRiseOrSet = false;
    float riseHour = 0, riseMinute = 0;
    int16_t setHour12 = 12;
    float setMinute = 0;
    float daylightPercent = 0;

    // The dates either side of the date line: of J - 0.5 and J + 0.5, J the
    // universal Julian date of the middle of the current local hour.
    PanelDate earlierDate, laterDate;
};

MapSky MapSkyOf(const ProgramState& state);
