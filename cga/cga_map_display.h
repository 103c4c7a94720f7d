// The CGA map screen and its loop: the world image loaded and composed for
// the chosen time, turned every five minutes and recomputed every hour, the
// panel clocks rewritten every second and the observer's pixel blinking
// (magenta in even seconds, white in odd ones). Escape leaves for the main menu.
#pragma once
#include "cga/cga_map_images.h"
#include "cga/map_marks.h"
#include "cga/map_refresh.h"
#include "core/screen.h"

class Machine;
struct ClockReading;
struct ProgramState;

class CgaMapDisplay {
public:
    // ShowCgaMap: returns NextScreen::MainMenu when the user presses Escape.
    NextScreen Show(Machine& machine, ProgramState& state);
    // The full recomputation: ephemeris, the hourly layers, the panel, the
    // composition and the observer's pixel.
    void Rebuild(Machine& machine, ProgramState& state, const ClockReading& now);
    CgaMapImages& Images() { return m_images; }
    CgaPixel ObserverPixel() const { return m_observer; }

private:
    // One pass a second: refresh when due, then the chosen clock, the panel clocks and the observer's colour.
    void SecondPass(Machine& machine, ProgramState& state);

    CgaMapImages m_images;
    MapRefreshClock m_refresh;
    bool m_moonWaxing = false;
    CgaPixel m_observer;
};

// The observer's colour for a clock reading: 2 in even seconds, 3 in odd ones.
int ObserverColour(const ClockReading& now);
