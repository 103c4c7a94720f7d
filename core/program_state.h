// The one record of the whole run, in named parts: the observer and zone,
// the chosen clock, the highlighted locations, the VGA map's options, the sky
// computed from them and the name tables. Screens and map functions take the
// part they use, const where they only read it. Numbers keep the widths the
// program computes in: single = float, double = double, integer = int16_t.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "astro/calendar.h"
#include "astro/numeric.h"
#include "core/sky.h"
#include "core/typed_angle.h"

enum class Edition {
    Vga,
    Cga
};

constexpr size_t MaxCommentLength = 15;

struct HighlightedLocation {
    float latitude = 0;   // decimal degrees, north positive
    float longitude = 0;  // decimal degrees, west positive
    std::string comment;  // at most 15 characters, no commas; VGA: padded to exactly 15
    bool operator==(const HighlightedLocation&) const = default;
};

// A comment as the edition holds it: the VGA edition as a field of exactly 15
// characters (padded or cut), the CGA edition as typed.
std::string FitComment(Edition edition, std::string comment);

struct MapOptions {
    int16_t mapNumber = 0;     // 1 elevation, 2 natural
    int16_t brightness = 0;    // 1-15
    int16_t zoneLines = 0;     // 1 shown
    int16_t cities = 0;        // 1 shown
    int16_t mouseReadout = 0;  // 1 on
    bool operator==(const MapOptions&) const = default;
};

constexpr int MaxLocations = 10;

// The observer's position and the time zone of the chosen clock: the kept
// settings the astronomy takes. The decimal values change only when a new
// position is confirmed; at start they are taken from the settings file.
struct ObserverAndZone {
    TypedAngle latitude;   // north positive
    TypedAngle longitude;  // west positive
    float zone = 0;        // hours west of Greenwich, 0 to under 24
    float dstFlag = 0;     // 1 daylight-saving time
    std::string dstText;   // "DAYLIGHT SAVINGS" or "STANDARD", from dstFlag
    // The day the zone's time belongs to, as the PC clock took it
    // (SetPcClockZone): every turn between local and universal time uses it.
    ZoneSide zoneSide = ZoneSide::West;
};

// The dstText of a dstFlag.
std::string DstTextOf(float dstFlag);

// The user's chosen instant, kept as its distance from the PC clock so that
// it keeps running, and the calendar fields of its last reading
// (ReadChosenClock).
struct ChosenClock {
    double clockOffsetDays = 0;                                  // kept: chosen local instant minus the PC clock's, in days
    double systemJulianDate = 0;                                 // the PC clock at the last reading
    double chosenJulianDate = 0;                                 // systemJulianDate + clockOffsetDays
    int16_t year = 0, month = 0, day = 0, hour = 0, minute = 0;  // of chosenJulianDate; year may be negative
    float gmtHours = 0;                                          // Greenwich time of day in hours, both maps (ComputeGmtHours)
};

// The user's highlighted locations, kept in the locations file: entries
// 1..locationCount in use (index 0 unused), the others zero and empty.
struct HighlightedLocations {
    int16_t locationCount = 0;
    std::array<HighlightedLocation, MaxLocations + 1> locations{};
    bool operator==(const HighlightedLocations&) const = default;
};

// The twilight shown on the VGA map (key W), kept in a file of its own.
enum class TwilightBands {
    Off,
    GreyLine,
    AllThree
};

// The VGA map's options and what the map keeps from one showing to the next.
struct VgaMapState {
    MapOptions mapOptions;                             // kept in the settings file
    TwilightBands twilightBands = TwilightBands::Off;  // kept in a file of its own
    int16_t mouseDriverPresent = 0;                    // 1 when a mouse driver answers (DetectMouseDriver)
    int16_t labelColour = 0;                           // attribute of the map's text: 12 map 1, 14 map 2
    int lastMouseX = 540, lastMouseY = 407;            // the pointer where the map last left it
};

// The names the screens print, filled at start and never changed.
struct NameTables {
    NameTables();
    std::array<std::string, 8> dayNames;             // 1 Monday to 7 Sunday, each with its comma; slot 0 empty
    std::array<std::string, 13> monthNames;          // 1 to 12; slot 0 empty
    std::array<std::string, 13> monthAbbreviations;  // 1 to 12, three letters each; slot 0 empty
    std::array<std::string, 24> hourLabels;          // "00" to "23"
};

// What the settings and locations files keep, as one value. A copy of the
// program holds it as the files stood when it last read or wrote them: what
// its user changed since is what differs from it (core/settings_merge.h).
struct KeptSettings {
    TypedAngle latitude, longitude;
    float zone = 0;
    float dstFlag = 0;
    double clockOffsetDays = 0;
    MapOptions mapOptions;  // VGA edition only
    HighlightedLocations highlighted;
    bool operator==(const KeptSettings&) const = default;
};

struct ProgramState {
    explicit ProgramState(Edition e = Edition::Vga) : edition(e) {}

    Edition edition;

    ObserverAndZone observer;
    ChosenClock clock;
    HighlightedLocations highlighted;
    VgaMapState vgaMap;  // VGA edition only

    // The settings and locations files as this copy last read or wrote them.
    KeptSettings lastFiled;

    // The Sun and the Moon of the chosen hour (UpdateEphemeris).
    Sky sky;

    NameTables names;
};
