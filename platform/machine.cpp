// The machine: devices, mode switching, the idle points and the frame.
#include "platform/machine.h"

#include <algorithm>
#include <chrono>

#include "platform/devices/frame_render.h"
#include "platform/devices/pointer_image.h"
#include "platform/displays/display.h"

namespace {

// Longest block of a key poll that finds nothing: short enough for a
// blinking mark, long enough that a polling loop sleeps rather than spins.
constexpr double PollBlockSeconds = 0.05;
// Longest single block while waiting for a key (the display wakes on input anyway).
constexpr double WaitBlockSeconds = 0.5;

}  // namespace

Machine::Machine(std::unique_ptr<Display> display, PcClock clock, FileSystem files,
                 std::unique_ptr<InputDriver> script)
    : m_display(std::move(display)), m_clock(clock), m_files(std::move(files)), m_driver(std::move(script)) {
    m_text.NoteGlyphsIn(m_graphics.Glyphs());
    SetMode(ScreenMode::Text25);
}

Machine::~Machine() = default;

void Machine::SetMode(ScreenMode mode) {
    m_mode = mode;
    if (mode == ScreenMode::Vga) m_vga.EnterMode();
    if (mode == ScreenMode::Cga) m_cga.EnterMode();
    m_text.ResetForMode(mode);
    m_graphics.SetTarget(mode);
}

std::optional<Key> Machine::PollKey() {
    if (!m_input.HasKey() && (!m_driver || ProgramIdleSincePoll()))
        Idle(std::min(PollBlockSeconds, m_clock.SecondsToNextSecond()));
    if (!m_input.HasKey()) return std::nullopt;
    return m_input.PopKey();
}

std::optional<Key> Machine::TakeTypedKey() {
    if (!m_driver && !m_input.HasKey()) {
        m_display->CollectInput(m_input, 0);
        m_input.DeliverPointer(m_mouse);
        if (m_input.CloseRequested()) throw EndRequested{};
    }
    if (!m_input.HasKey()) return std::nullopt;
    return m_input.PopKey();
}

Key Machine::WaitKey() {
    while (!m_input.HasKey()) Idle(KeyWaitBlockSeconds());
    return m_input.PopKey();
}

double Machine::KeyWaitBlockSeconds() const {
    if (!ShownCursor()) return WaitBlockSeconds;
    // A hair past the turn, so that the wake-up finds it.
    return std::min(WaitBlockSeconds, SecondsToCursorTurn(m_clock.Read().secondsSinceMidnight) + 0.001);
}

std::optional<TextCursor> Machine::ShownCursor() const {
    if (!m_promptWaiting || !IsTextMode(m_mode)) return std::nullopt;
    return TextCursor{m_text.CursorRow(), m_text.CursorColumn(), CursorLitAt(m_clock.Read().secondsSinceMidnight)};
}

void Machine::WaitForEvent() {
    const std::string startTime = m_clock.Read().timeText;
    const MouseState startMouse = m_mouse.Position();
    auto unchanged = [&] {
        MouseState mouse = m_mouse.Position();
        return !m_input.HasKey() && mouse.x == startMouse.x && mouse.y == startMouse.y &&
               mouse.buttons == startMouse.buttons && m_clock.Read().timeText == startTime;
    };
    // The first idle point always comes, so the frame is presented even when a key is already queued.
    // One block up to a hair past the change of second, so the wake-up finds
    // the new second: an idle map wakes once a second.
    do {
        Idle(m_clock.SecondsToNextSecond() + 0.001);
    } while (unchanged());
}

void Machine::Sleep(double seconds) {
    if (seconds <= 0) return;
    if (m_driver) {
        ScriptTurn(seconds);
        return;
    }
    if (m_clock.ClockSource() == PcClock::Source::Virtual) {
        m_clock.Advance(seconds);
        Idle(0);
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now())
        Idle(std::chrono::duration<double>(end - now).count());
}

void Machine::Beep() { m_display->Beep(); }

void Machine::RestoreDisplay() { m_display->Restore(); }

void Machine::Idle(double maxWaitSeconds) {
    if (m_driver) {
        ScriptTurn(0);
        return;
    }
    PresentIfChanged();
    m_display->CollectInput(m_input, std::max(0.0, maxWaitSeconds));
    m_input.DeliverPointer(m_mouse);
    if (m_input.CloseRequested()) throw EndRequested{};
}

void Machine::ScriptTurn(double sleepSeconds) {
    m_lastActivity = CurrentActivity();
    m_driver->AtIdlePoint(m_input, m_clock, ScreenView{m_text, [this] { return CurrentFrame(); }}, sleepSeconds);
    m_input.DeliverPointer(m_mouse);
}

bool Machine::ProgramIdleSincePoll() {
    const ActivityMark now = CurrentActivity();
    if (now == m_lastActivity) return true;
    m_lastActivity = now;
    return false;
}

Machine::ActivityMark Machine::CurrentActivity() const {
    const ClockReading clock = m_clock.Read();
    return {CurrentVersions(), clock.dateText, clock.secondsSinceMidnight};
}

Machine::PresentedVersions Machine::CurrentVersions() const {
    return {true, m_mode, m_text.Version(), m_vga.Version(), m_cga.Version(), m_mouse.Version(), ShownCursor()};
}

void Machine::PresentIfChanged() {
    PresentedVersions now = CurrentVersions();
    if (now == m_presented) return;
    // Programs redraw unchanged things (a blinking mark in its same colour),
    // so a new version presents only a picture whose pixels or palette
    // changed since the one last presented.
    RenderFrame();
    const bool pixelsChanged =
        std::any_of(m_unpresentedSpans.begin(), m_unpresentedSpans.end(), [](const RowSpan& span) { return !span.Empty(); });
    const bool samePicture = m_presented.any && now.mode == m_presented.mode && now.mouse == m_presented.mouse &&
                             !pixelsChanged && m_framePalette == m_presentedPalette;
    m_presented = now;
    if (samePicture) return;
    // Notes drawn over are forgotten here, where the spans not yet presented
    // hold every pixel changed since the last look, and nowhere else: reading
    // the frame leaves the notes as they are.
    std::span<const NotedGlyph> glyphs;
    if (!IsTextMode(m_mode)) {
        m_graphics.Glyphs().ForgetOverdrawn(m_graphics, m_framePixels, m_unpresentedSpans);
        glyphs = m_graphics.Glyphs().Notes();
    }
    const Frame frame = RenderedFrame(glyphs);
    m_presentedPalette = m_framePalette;
    m_display->Present(frame);
    std::fill(m_unpresentedSpans.begin(), m_unpresentedSpans.end(), RowSpan{});
}

Frame Machine::CurrentFrame() {
    RenderFrame();
    m_shownGlyphs.clear();
    if (!IsTextMode(m_mode)) m_graphics.Glyphs().StillShownNotes(m_graphics, m_framePixels, m_shownGlyphs);
    return RenderedFrame(m_shownGlyphs);
}

void Machine::RenderFrame() {
    switch (m_mode) {
    case ScreenMode::Text25:
    case ScreenMode::Text43: {
        RenderTextFrame();
        auto palette = Vga::StandardPalette();
        m_framePalette.assign(palette.begin(), palette.end());
        break;
    }
    case ScreenMode::Vga:
        RenderChangedVgaRows(m_vga, m_renderedMemory, m_framePixels, m_renderedSpans);
        m_framePalette.assign(m_vga.Palette().begin(), m_vga.Palette().end());
        break;
    case ScreenMode::Cga: {
        RenderChangedCgaRows(m_cga, m_renderedMemory, m_framePixels, m_renderedSpans);
        auto palette = m_cga.Palette();
        m_framePalette.assign(palette.begin(), palette.end());
        break;
    }
    }
    if (IsTextMode(m_mode)) m_frameOverlays.clear();
    else m_graphics.Overlays().UpdateShown(m_framePixels, m_frameOverlays, m_renderedSpans);
    AddToUnpresentedSpans();
}

void Machine::RenderTextFrame() {
    const FrameSize size = FrameSizeOf(m_mode);
    const std::optional<TextCursor> cursor = ShownCursor();
    auto lit = [](const std::optional<TextCursor>& c) { return c && c->lit; };
    if (m_renderedMemory.mode == m_mode && m_renderedTextVersion == m_text.Version() &&
        m_framePixels.size() == static_cast<size_t>(size.width) * size.height) {
        // The characters are as rendered: only the cursor's cells may differ,
        // in the rows of its underline.
        m_renderedSpans.assign(static_cast<size_t>(size.height), {});
        if (cursor == m_renderedCursor) return;
        const int cellHeight = TextCellHeight(m_mode);
        const CursorScanLines lines = CursorScanLinesOf(cellHeight);
        for (const std::optional<TextCursor>& turned : {m_renderedCursor, cursor}) {
            if (!lit(turned)) continue;
            RenderTextCell(m_text, m_mode, turned->row, turned->column, m_framePixels);
            for (int line = lines.first; line <= lines.last; ++line) {
                RowSpan& span = m_renderedSpans[static_cast<size_t>((turned->row - 1) * cellHeight + line)];
                span = Joined(span, RowSpan{8 * (turned->column - 1), 8});
            }
        }
        if (lit(cursor)) DrawTextCursor(m_text, m_mode, *cursor, m_framePixels);
    } else {
        RenderTextCells(m_text, m_mode, m_textPixels);
        if (lit(cursor)) DrawTextCursor(m_text, m_mode, *cursor, m_textPixels);
        ChangedSpans(m_framePixels, m_textPixels, size.width, m_renderedSpans);
        m_textPixels.swap(m_framePixels);
    }
    m_renderedMemory.mode = m_mode;
    m_renderedTextVersion = m_text.Version();
    m_renderedCursor = cursor;
}

Frame Machine::RenderedFrame(std::span<const NotedGlyph> glyphs) const {
    FrameSize size = FrameSizeOf(m_mode);
    Frame frame;
    frame.mode = m_mode;
    frame.width = size.width;
    frame.height = size.height;
    frame.pixels = m_framePixels;
    frame.palette = m_framePalette;
    frame.changed = m_unpresentedSpans;
    frame.paletteChanged = m_framePalette != m_presentedPalette;
    if (IsTextMode(m_mode))
        frame.text = FrameText{m_text.Rows(), m_text.Columns(), m_text.CursorRow(), m_text.Cells(), m_renderedCursor};
    frame.glyphs = glyphs;
    frame.overlays = m_frameOverlays;
    if (m_mouse.Visible()) frame.pointer = PointerImageOf(m_mouse);
    return frame;
}

void Machine::AddToUnpresentedSpans() {
    if (m_unpresentedSpans.size() != m_renderedSpans.size()) m_unpresentedSpans.assign(m_renderedSpans.size(), {});
    for (size_t row = 0; row < m_renderedSpans.size(); ++row)
        m_unpresentedSpans[row] = Joined(m_unpresentedSpans[row], m_renderedSpans[row]);
}
