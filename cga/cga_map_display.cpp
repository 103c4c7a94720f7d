// The loop waits for a key or the next second instead of polling, so the
// map uses almost no processor while it is shown.
#include "cga/cga_map_display.h"

#include "cga/cga_panel.h"
#include "cga/day_night.h"
#include "cga/map_composition.h"
#include "cga/sky_symbols.h"
#include "core/chosen_clock.h"
#include "core/gmt_hours.h"
#include "core/program_state.h"
#include "core/update_ephemeris.h"
#include "platform/dos/memory_image.h"
#include "platform/machine.h"

// Show captures the world image once, composes the map from it, then alternates one SecondPass
// with a wait for a key or a new second. Rebuild and SecondPass share the image layers, the
// refresh record, the observer's pixel and the clock values in the program state. A pass decides
// on a refresh from the values the previous pass left there, and only then updates them.
int ObserverColour(const ClockReading& now) { return (now.timeText[7] - '0') % 2 + 2; }

NextScreen CgaMapDisplay::Show(Machine& machine, ProgramState& state) {
    machine.SetMode(ScreenMode::Cga);
    LoadMemoryImage(machine.Draw(), machine.Files(), "MAPC30.DAT");
    // Must precede Rebuild, which clears the screen and composes from this copy.
    CopyScreen(machine.Draw(), m_images.baseMap);
    Rebuild(machine, state, machine.Clock().Read());
    for (;;) {
        SecondPass(machine, state);
        const std::string second = machine.Clock().Read().timeText;
        // Woken in the same second, it was a key: read it (a key poll that
        // finds nothing may itself let the second go by).
        while (machine.Clock().Read().timeText == second) {
            machine.WaitForEvent();
            if (machine.Clock().Read().timeText != second) break;
            if (std::optional<Key> key = machine.PollKey(); key && key->IsChar(static_cast<char>(Ascii::Escape))) {
                machine.Draw().Clear();
                return NextScreen::MainMenu;
            }
        }
    }
}

void CgaMapDisplay::Rebuild(Machine& machine, ProgramState& state, const ClockReading& now) {
    Graphics& graphics = machine.Draw();
    UpdateEphemeris(machine, state);
    // This step, the symbols and the panel each start from a cleared screen and leave their result
    // in a layer, so the composition has to follow all three.
    DrawTerminatorOutline(graphics, state.sky.sun, m_images);
    m_moonWaxing = DrawSunMoonSymbols(graphics, state.sky.sun, state.sky.moon, m_images);
    // The panel, the composition and the observer's pixel all read gmtHours, so it is set before
    // them.
    ComputeGmtHours(now, state.observer, state.clock);
    DrawCgaPanel(machine, state, now, m_moonWaxing, m_images);
    ComposeCgaMap(graphics, state, m_images);
    m_observer = LocateObserverPixel(state.observer, state.clock.gmtHours);
    // Without this record, a rebuild made during a trigger second would be repeated by the next
    // pass in that second.
    m_refresh.Composed(now, state.clock.gmtHours);
}

void CgaMapDisplay::SecondPass(Machine& machine, ProgramState& state) {
    const ClockReading now = machine.Clock().Read();
    switch (m_refresh.Due(now, state.clock.minute, state.clock.gmtHours)) {
    case MapRefresh::Rebuild: Rebuild(machine, state, now); break;
    case MapRefresh::Turn:
        TurnCgaMap(machine.Draw(), state, m_images);
        // The pixel's column is fixed between refreshes, so it moves only when the image beneath
        // it does.
        m_observer = LocateObserverPixel(state.observer, state.clock.gmtHours);
        break;
    case MapRefresh::None: break;
    }
    ReadChosenClock(now, state.clock);
    ComputeGmtHours(now, state.observer, state.clock);
    UpdateCgaPanelClock(machine.Draw(), state, now);
    // Comes last because a rebuild or turn redraws the whole screen; a time ending in 7 gives 7 %
    // 2 + 2 = 3.
    machine.Draw().SetPixel(m_observer.x, m_observer.y, ObserverColour(now));
}
