// The VGA map display: the full recomputation (day mask, ephemeris), the
// redraw that turns the map picture under the mask and lays the overlays and
// panel on it, and the loop that keeps the clock running, turns the map every
// 150 seconds, recomputes every hour and obeys the option keys.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/devices/key.h"
#include "vga/map_overlays.h"
#include "vga/map_rotation.h"
#include "vga/map_sky.h"
#include "vga/map_turn.h"
#include "vga/mouse_readout.h"

class Machine;
struct ProgramState;
struct ClockReading;

class MapDisplay {
public:
    MapDisplay(Machine& machine, ProgramState& state);

    enum class Exit {
        MainMenu,
        SelectMap
    };
    // Runs COPYM1 or COPYM2 for the chosen map and sets the label colour.
    void SelectMap();
    // The full recomputation, the redraw and the loop, until the user leaves.
    Exit ShowMap();
    // The full recomputation: ephemeris, day mask and its plane files, then the redraw.
    void BuildMap();
    // Rebuilds the whole screen from the plane files.
    void RedrawMap();

private:
    enum class Step {
        Stay,
        Outer,
        Recompute,
        Leave,
        Select
    };
    void RecomputeAll();
    // The day mask with the chosen twilight bands, kept in the VVTERM plane files.
    void DrawMask();
    Step OuterPass();
    Step InnerPass();
    // The option keys in their order; with the read-out on it is made between
    // the keys that redraw and the chart key.
    Step TestKey(const std::optional<Key>& key);
    Step Redraw();
    void SetPaletteBlack();
    void ShowMouseNotice();

    Machine& m_machine;
    ProgramState& m_state;
    MapPieces m_pieces;
    ZoneLines m_zoneLines;  // read at the first redraw that shows them
    RowLatitudes m_rowLatitudes{};
    MapRotation m_rotation;
    MapSky m_sky;
    bool m_optionPanelShown = false;
    float m_crossX = 0, m_crossY = 0;
    std::string m_innerPassSecond;  // the clock's time text at the last inner pass
    // The chosen hour and date of the last recomputation, and the PC clock
    // second of the last redraw trigger, so that each trigger acts once.
    struct HourStamp {
        int16_t year = 0, month = 0, day = 0, hour = -1, minute = -1;
        bool operator==(const HourStamp&) const = default;
    };
    HourStamp m_lastRecompute;
    std::string m_lastTriggerSecond;
};
