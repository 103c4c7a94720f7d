// The one record of the whole run: settings, observer, clock, highlighted
// locations, map options and the derived sky computed from them. Every screen reads and
// changes it in place. Numbers keep the widths the program computes in:
// single = float, double = double, integer = int16_t.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "astro/numeric.h"
#include "core/sky.h"

enum class Edition { Vga, Cga };

constexpr size_t MaxCommentLength = 15;

struct HighlightedLocation {
    float latitude = 0;   // decimal degrees, north positive
    float longitude = 0;  // decimal degrees, west positive
    std::string comment;  // at most 15 characters, no commas; VGA: padded to exactly 15
};

struct MapOptions {
    int16_t mapNumber = 0;     // 1 elevation, 2 natural
    int16_t brightness = 0;    // 1-15
    int16_t zoneLines = 0;     // 1 shown
    int16_t cities = 0;        // 1 shown
    int16_t mouseReadout = 0;  // 1 on
};

constexpr int MaxLocations = 10;

// The twilight shown on the VGA map (key W), kept in a file of its own.
enum class TwilightBands { Off, GreyLine, AllThree };

struct ProgramState {
    explicit ProgramState(Edition e = Edition::Vga);

    Edition edition;

    // Observer position.
    float latitudeDegrees = 0, latitudeMinutes = 0;
    float longitudeDegrees = 0, longitudeMinutes = 0;
    float latitude = 0, longitude = 0;  // decimal degrees, north and west positive
    // A typed "-0" degrees keeps its sign (so positions just south of the
    // equator or east of Greenwich can be entered); the menus show "-0".
    bool latitudeNegativeZero = false, longitudeNegativeZero = false;

    // Time zone and daylight saving.
    float zone = 0;     // hours west of Greenwich, 0 to under 24
    float dstFlag = 0;  // 1 daylight-saving time
    std::string dstText;

    // Clock: the chosen instant is the PC clock plus this offset.
    double clockOffsetDays = 0;
    double systemJulianDate = 0;
    double chosenJulianDate = 0;
    int16_t year = 0, month = 0, day = 0, hour = 0, minute = 0;

    // Highlighted locations, entries 1..locationCount in use (index 0 unused).
    int16_t locationCount = 0;
    std::array<HighlightedLocation, MaxLocations + 1> locations{};

    // VGA edition.
    MapOptions mapOptions;
    int16_t mouseDriverPresent = 0;
    TwilightBands twilightBands = TwilightBands::Off;
    int16_t labelColour = 0;
    int lastMouseX = 540, lastMouseY = 407;

    // Greenwich time of day in hours, both editions (ComputeGmtHours).
    float gmtHours = 0;

    // The Sun and the Moon of the chosen hour (UpdateEphemeris).
    Sky sky;

    // Name tables (slot 0 empty).
    std::array<std::string, 8> dayNames;
    std::array<std::string, 13> monthNames;
    std::array<std::string, 13> monthAbbreviations;
    std::array<std::string, 24> hourLabels;
};

// Decimal degrees from degrees and minutes: degrees - minutes/60 when the
// degrees are negative (or a typed -0), otherwise degrees + minutes/60.
float DecimalDegrees(float degrees, float minutes, bool negativeZero = false);
