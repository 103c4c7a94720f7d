// The map display's drawing steps and loop. The palette is black while a
// picture is built and set at once when it is finished; the loop waits for a
// key, a pointer move or the next second, and never spins.
#include "vga/map_display.h"

#include "core/chosen_clock.h"
#include "core/gmt_hours.h"
#include "core/program_state.h"
#include "core/twilight_choice.h"
#include "core/update_ephemeris.h"
#include "platform/devices/program_error.h"
#include "platform/machine.h"
#include "vga/day_mask.h"
#include "vga/elevation_chart.h"
#include "vga/map_overlays.h"
#include "vga/map_turn.h"
#include "vga/option_panel.h"
#include "vga/palette_table.h"
#include "vga/plane_files.h"
#include "vga/projection.h"
#include "vga/side_panel.h"
#include "vga/twilight_bands.h"

namespace {
// Shared by the blinking observer cross and the text of the mouse notice.
constexpr int CrossAttribute = 8;
}  // namespace

MapDisplay::MapDisplay(Machine& machine, ProgramState& state)
    : m_machine(machine), m_state(state), m_pieces(MakeMapPieces()) {}

// The key handler only stores the new map number and leaves the loop with Select; nothing in this
// class calls this method, so the caller must run it before showing the map again. After clamping,
// a number other than 2 takes COPYM1. A failed command throws before the label colour changes.
void MapDisplay::SelectMap() {
    ClampMapOptions(m_state.vgaMap.mapOptions);
    const bool natural = m_state.vgaMap.mapOptions.mapNumber == 2;
    const CommandResult result = m_machine.Commands().Run(natural ? "COPYM2" : "COPYM1");
    if (!result.ok) throw ProgramError((natural ? "COPYM2: " : "COPYM1: ") + result.message);
    m_state.vgaMap.labelColour = natural ? 14 : 12;
}

// The screen stays dark until ApplyPalette at the end of RedrawMap, so whatever calls this must go
// on to a redraw.
void MapDisplay::SetPaletteBlack() {
    for (int i = 0; i < 16; ++i) m_machine.VgaCard().SetPalette(i, Rgb666{});
}

void MapDisplay::BuildMap() {
    RecomputeAll();
    RedrawMap();
}

// The order matters: the ephemeris must be updated before MapSkyOf reads it, and DrawMask works
// from the m_sky that results. The stamp taken here is what OuterPass compares with to notice a
// new hour.
void MapDisplay::RecomputeAll() {
    UpdateEphemeris(m_machine, m_state);
    ComputeGmtHours(m_machine.Clock().Read(), m_state.observer, m_state.clock);
    const ChosenClock& clock = m_state.clock;
    m_lastRecompute = {clock.year, clock.month, clock.day, clock.hour, clock.minute};
    m_sky = MapSkyOf(m_state);
    m_machine.SetMode(ScreenMode::Vga);
    DrawMask();
}

// Works from the m_sky of the last recomputation, so a change of twilight bands needs no new
// ephemeris. It leaves only the mask on a black screen, and a redraw must follow.
void MapDisplay::DrawMask() {
    SetPaletteBlack();
    DrawDayMask(m_machine.Draw(), m_machine.VgaCard(), m_sky.sunDeclinationDeg, m_sky.equationOfTimeHours, m_sky.moonAgeDays);
    DrawTwilightBands(m_machine.VgaCard(), m_state.vgaMap.twilightBands, m_sky.sunDeclinationDeg,
                      m_sky.equationOfTimeHours);
    // TurnMapOntoMask loads these planes again at each redraw, so they must be saved after the
    // bands are drawn and before TEMPMAP replaces the screen.
    SavePlanes(m_machine, "VVTERM");
}

void MapDisplay::RedrawMap() {
    Graphics& g = m_machine.Draw();
    SetPaletteBlack();
    LoadPlanes(m_machine, "TEMPMAP");
    DrawHourLabels(m_machine, m_state);
    if (m_state.vgaMap.mapOptions.zoneLines == 1) {
        // Kept for later redraws, so switching the lines off and on does not read them again.
        if (m_zoneLines.mask.empty()) m_zoneLines = ReadZoneLines(m_machine);
        DrawZoneLines(g, m_zoneLines);
        DrawEquatorAndDateLine(g);
    }
    // The rotation changes only here, so the cross and the mouse read-out stay in step with the
    // picture on screen. For 12:00 with zone 0 and no daylight saving, G is 0, the date line falls
    // on column 63 and the cut on 638; at 12:05 the date line is on 65.
    m_rotation = ComputeMapRotation(m_state.clock, m_state.observer);
    TurnMapOntoMask(m_machine, m_rotation, m_pieces);

    DrawDateBar(g, m_state.clock, m_state.observer, m_rotation);
    DrawHighlightedLocations(g, m_state.highlighted, m_rotation);
    if (m_state.vgaMap.mapOptions.cities == 1) DrawCities(g, m_rotation);
    DrawSunMoonAnalemma(g, m_sky);
    // DrawDayMask erases its own frame from the mask, so the visible border is drawn here, over
    // the overlays.
    g.Box(65, 47, 639, 446, 7);
    DrawSidePanel(m_machine, m_state, m_sky);
    ApplyPalette(m_machine.VgaCard(), m_state.vgaMap.mapOptions);

    // A timed turn resets the mouse driver first, so the read-out is set up afresh and the pointer
    // put back where the program state last had it.
    if (m_state.vgaMap.mapOptions.mouseReadout == 1) {
        SetupMouse(m_machine, m_rowLatitudes);
        m_machine.MouseDriver().SetPosition(m_state.vgaMap.lastMouseX, m_state.vgaMap.lastMouseY);
    }
    m_crossY = LatitudeToY(m_state.observer.latitude.decimal);
    m_crossX = TurnedLongitudeColumn(m_state.observer.longitude.decimal, m_rotation);
    // The redraw has wiped the option panel; a second M closes it by this route.
    m_optionPanelShown = false;
}

// Recompute restarts the outermost loop, Outer repeats OuterPass at once, and Stay waits for an
// event before the next inner pass. Only Leave and Select get out.
MapDisplay::Exit MapDisplay::ShowMap() {
    ClampMapOptions(m_state.vgaMap.mapOptions);
    for (;;) {
        BuildMap();
        Step step = Step::Outer;
        while (step == Step::Outer) {
            step = OuterPass();
            while (step == Step::Stay) {
                step = InnerPass();
                if (step == Step::Stay) m_machine.WaitForEvent();
            }
        }
        if (step == Step::Recompute) continue;
        m_machine.MouseDriver().Hide();
        return step == Step::Select ? Exit::SelectMap : Exit::MainMenu;
    }
}

MapDisplay::Step MapDisplay::OuterPass() {
    ReadChosenClock(m_machine, m_state.clock);
    const ClockReading now = m_machine.Clock().Read();
    ComputeGmtHours(now, m_state.observer, m_state.clock);
    UpdatePanelClock(m_machine, m_state.clock, m_state.observer, now);

    // The full recomputation: at minute 0, second 1, and whenever the chosen
    // hour or date is no longer that of the last one (a chart or a slow
    // redraw over second 1 would otherwise leave dates and sunrise stale).
    const ChosenClock& clock = m_state.clock;
    const HourStamp current{clock.year, clock.month, clock.day, clock.hour, clock.minute};
    // The minute is left out, so passing minutes do not force a recomputation. When 14:59 becomes
    // 15:00 this is true at once, whatever the second; the new stamp then reads 15:00 and keeps
    // the test for second 1 below from repeating the work.
    const bool hourChanged = current.year != m_lastRecompute.year || current.month != m_lastRecompute.month ||
                             current.day != m_lastRecompute.day || current.hour != m_lastRecompute.hour;
    const int s = now.second;
    if (hourChanged || (clock.minute == 0 && s == 1 && !(current == m_lastRecompute))) {
        m_machine.Draw().Clear();
        return Step::Recompute;
    }
    // The turn of the map every 150 seconds, once per trigger second.
    const int m = m_state.clock.minute % 10;
    // The minute is the chosen clock's and the second the PC clock's. Minute 12 gives m = 2 and
    // turns at second 30; minute 15 gives m = 5 and turns at second 1.
    const bool trigger = (s == 1 && (m == 0 || m == 5)) || (s == 30 && (m == 2 || m == 7));
    const std::string second = now.dateText + now.timeText;
    if (trigger && second != m_lastTriggerSecond) {
        // Returning Outer brings this pass round again, perhaps within the same second, and
        // without this record it would redraw over and over. The date in the text keeps the same
        // time on another day distinct.
        m_lastTriggerSecond = second;
        m_machine.MouseDriver().Reset();
        RedrawMap();
        return Step::Outer;
    }
    return Step::Stay;
}

MapDisplay::Step MapDisplay::InnerPass() {
    const ClockReading now = m_machine.Clock().Read();
    const int parity = now.second % 2;
    // Even seconds paint the cross in 0 and odd ones in 8, which makes it blink.
    const int colour = parity == 0 ? 0 : CrossAttribute;
    Graphics& g = m_machine.Draw();
    g.Line(m_crossX - 1, m_crossY, m_crossX + 1, m_crossY, colour);
    g.Line(m_crossX, m_crossY - 1, m_crossX, m_crossY + 1, colour);
    // Without a wait: the loop waits for the next key or second after the
    // pass, and the picture goes out at that wait, with the mark and the
    // clock of the new second together.
    const std::optional<Key> key = m_machine.TakeTypedKey();

    const Step step = TestKey(key);
    // Leaving here does not record the second, so a later inner pass still sees it as new.
    if (step != Step::Stay) return step;
    // A new second, however many went by (a parity test misses two at once,
    // as after a key when the virtual clock moves a second at each wait).
    if (now.timeText != m_innerPassSecond) {
        m_innerPassSecond = now.timeText;
        return Step::Outer;
    }
    return Step::Stay;
}

// Runs on every inner pass, even without a key, because the read-out must follow the pointer.
// Brightness stays within 1 to 15 and needs only a new palette, so those keys fall through without
// a redraw.
MapDisplay::Step MapDisplay::TestKey(const std::optional<Key>& key) {
    MapOptions& options = m_state.vgaMap.mapOptions;
    auto is = [&key](char letter) { return key && key->IsLetter(letter); };
    if (key && key->IsScan(Scan::Up) && options.brightness < 15) {
        ++options.brightness;
        ApplyPalette(m_machine.VgaCard(), options);
    }
    if (key && key->IsScan(Scan::Down) && options.brightness > 1) {
        --options.brightness;
        ApplyPalette(m_machine.VgaCard(), options);
    }
    if (is('M')) {
        if (m_optionPanelShown) return Redraw();
        m_optionPanelShown = true;
        ShowOptionPanel(m_machine, m_state.vgaMap.labelColour);
    }
    if (key && key->IsChar('1') && options.mapNumber != 1) {
        options.mapNumber = 1;
        return Step::Select;
    }
    if (key && key->IsChar('2') && options.mapNumber != 2) {
        options.mapNumber = 2;
        return Step::Select;
    }
    if (is('T')) {
        options.zoneLines = options.zoneLines == 1 ? 0 : 1;
        return Redraw();
    }
    if (is('C')) {
        options.cities = options.cities == 1 ? 0 : 1;
        return Redraw();
    }
    if (is('W')) {
        m_state.vgaMap.twilightBands = NextTwilightBands(m_state.vgaMap.twilightBands);
        SaveTwilightChoice(m_machine, m_state.vgaMap.twilightBands);
        // The bands are part of the saved mask, so a redraw alone would bring back the old ones.
        DrawMask();
        return Redraw();
    }
    if (is('L')) {
        if (m_state.vgaMap.mouseDriverPresent == 0) {
            ShowMouseNotice();
        } else if (options.mouseReadout == 0) {
            // Setting the flag is enough, since the redraw sets up the mouse; switching off must
            // reset the driver here because the redraw then leaves it alone.
            options.mouseReadout = 1;
        } else {
            m_machine.MouseDriver().Reset();
            options.mouseReadout = 0;
        }
        return Redraw();
    }
    if (options.mouseReadout == 1) UpdateMouseReadout(m_machine, m_state.vgaMap, m_rotation, m_rowLatitudes);
    if (is('E')) {
        ShowElevationChart(m_machine);
        return Redraw();
    }
    if (key && key->IsChar(char(Ascii::Escape))) {
        m_machine.Draw().Clear();
        m_machine.Text().Clear();
        return Step::Leave;
    }
    return Step::Stay;
}

// Outer makes OuterPass refresh the panel clock and check the hour before the loop waits again.
MapDisplay::Step MapDisplay::Redraw() {
    RedrawMap();
    return Step::Outer;
}

// Holds up the loop for 2.5 seconds; the caller's redraw then removes the text.
void MapDisplay::ShowMouseNotice() {
    m_machine.Beep();
    TextScreen& text = m_machine.Text();
    text.SetColour(CrossAttribute, 0);
    text.Locate(10, 35);
    text.Print("  MOUSE REQUIRED -");
    text.Locate(11, 35);
    text.Print("DRIVER NOT DETECTED");
    m_machine.Sleep(2.5);
}
