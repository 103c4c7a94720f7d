// What the VGA map draws over its picture. The hour labels, zone lines,
// equator and date line go onto the unturned picture and turn with it; the
// date bar, locations, cities, Sun, Moon and analemma onto the turned map.
#pragma once
#include <cstdint>
#include <vector>

class Machine;
struct ChosenClock;
struct HighlightedLocations;
struct ObserverAndZone;
struct ProgramState;
struct MapRotation;
struct MapSky;
class Graphics;
class Vga;

// The pixels the zone boundaries of V30TZDR.DAT cover, as a plane's bit mask.
struct ZoneLines {
    std::vector<uint8_t> mask;
};

// Unturned picture.
void DrawHourLabels(Machine& machine, const ProgramState& state);
ZoneLines ReadZoneLines(Machine& machine);
void DrawZoneLines(Graphics& g, const ZoneLines& lines);
// Both at once, for a single drawing.
void DrawZoneLines(Machine& machine);
void DrawEquatorAndDateLine(Graphics& graphics);

// Turned map.
void DrawDateBar(Graphics& graphics, const ChosenClock& clock, const ObserverAndZone& observer,
                 const MapRotation& rotation);
void DrawHighlightedLocations(Graphics& graphics, const HighlightedLocations& highlighted, const MapRotation& rotation);
void DrawCities(Graphics& graphics, const MapRotation& rotation);
void DrawSunMoonAnalemma(Graphics& graphics, const MapSky& sky);
