// The window display (SDL2, loaded when it starts): the frame with its
// palette, shown at 4:3 as large as the resizable window allows at any factor
// (window_layout.h; F11 or Alt+Enter: full screen); keys, text input and
// the mouse as input; the beep as a short tone when there is an audio device.
// The picture is scaled in software from its colour indices into the
// window's pixels (scaled_picture.h, sdl_window_pixels.h), and a new frame
// redraws only the rectangles that changed (an idle map blinks one mark a second, which then
// costs next to nothing; a key that opens a panel costs the panel).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/devices/cp437_text.h"
#include "platform/devices/pointer_image.h"
#include "platform/devices/program_error.h"
#include "platform/displays/argb_colours.h"
#include "platform/displays/displays.h"
#include "platform/displays/ending_signals.h"
#include "platform/displays/quiet_standard_error.h"
#include "platform/displays/scaled_picture.h"
#include "platform/displays/sdl_library.h"
#include "platform/displays/sdl_window_pixels.h"
#include "platform/displays/sdl_window_placement.h"
#include "platform/displays/window_layout.h"

namespace {

constexpr int BeepHz = 800, BeepMs = 200, AudioRate = 22050;

// The keys that do not arrive as text input. The keypad's digits are cursor
// keys while Num Lock is off (when it is on they come as text).
std::optional<Key> KeyOfSdlKey(SDL_Keycode sym, Uint16 modifiers) {
    if (!(modifiers & KMOD_NUM)) {
        switch (sym) {
        case SDLK_KP_8: sym = SDLK_UP; break;
        case SDLK_KP_2: sym = SDLK_DOWN; break;
        case SDLK_KP_4: sym = SDLK_LEFT; break;
        case SDLK_KP_6: sym = SDLK_RIGHT; break;
        case SDLK_KP_7: sym = SDLK_HOME; break;
        case SDLK_KP_1: sym = SDLK_END; break;
        case SDLK_KP_9: sym = SDLK_PAGEUP; break;
        case SDLK_KP_3: sym = SDLK_PAGEDOWN; break;
        default: break;
        }
    }
    switch (sym) {
    case SDLK_UP: return Key::Scan(Scan::Up);
    case SDLK_DOWN: return Key::Scan(Scan::Down);
    case SDLK_LEFT: return Key::Scan(Scan::Left);
    case SDLK_RIGHT: return Key::Scan(Scan::Right);
    case SDLK_PAGEUP: return Key::Scan(Scan::PgUp);
    case SDLK_PAGEDOWN: return Key::Scan(Scan::PgDn);
    case SDLK_HOME: return Key::Scan(Scan::Home);
    case SDLK_END: return Key::Scan(Scan::End);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Char(Ascii::Enter);
    case SDLK_ESCAPE: return Key::Char(Ascii::Escape);
    case SDLK_BACKSPACE: return Key::Char(Ascii::Backspace);
    case SDLK_TAB: return Key::Char(Ascii::Tab);
    default: return std::nullopt;
    }
}

class WindowDisplay final : public Display {
public:
    WindowDisplay(const std::string& title, WindowMemory memory);
    ~WindowDisplay() override { Restore(); }
    void Present(const Frame& frame) override;
    void CollectInput(InputQueue& input, double maxWaitSeconds) override;
    void Beep() override;
    void Restore() override;

private:
    void Render();
    void DrawParts(const std::vector<PixelRect>& parts);
    PixelRect PictureRect() const;
    PictureGeometry Geometry() const;
    void HandleEvent(const SDL_Event& event, InputQueue& input);
    void MovePointer(int windowX, int windowY, InputQueue& input) const;
    void OpenWindow(const std::string& title);
    void SwitchFullScreen(bool full);

    SdlLibrary m_sdl;
    WindowMemory m_memory;
    SDL_Window* m_window = nullptr;
    // Where the window stood before it went full screen, to return to it.
    std::optional<WindowPlacement> m_windowed;
    int m_frameWidth = 0, m_frameHeight = 0;
    int m_heldButtons = 0;  // as last reported: bit 0 left, bit 1 right
    ScreenMode m_mode = ScreenMode::Text25;
    // The colour indices, colours and pointer of the frame the window shows.
    std::vector<uint8_t> m_indices;
    ArgbColours m_colours{};
    std::optional<PointerImage> m_pointer;
    // The rectangles of the frame drawn anew, and the window pixels they cover.
    std::vector<PixelRect> m_parts;
    std::vector<SDL_Rect> m_drawn;
    // Where the picture is scaled, as last prepared.
    std::unique_ptr<WindowPixels> m_pixels;
    TargetPixels m_target{};
    SDL_AudioDeviceID m_audio = 0;
    bool m_audioTried = false;
};

// SDL's drivers that show nothing and read no input: where no display is
// reachable, SDL falls back to one of them.
bool ShowsNothing(std::string_view videoDriver) {
    return videoDriver == "offscreen" || videoDriver == "dummy" || videoDriver == "evdev";
}

WindowDisplay::WindowDisplay(const std::string& title, WindowMemory memory)
    : m_sdl(OpenSdlLibrary()), m_memory(std::move(memory)) {
    // The ending signals are the program's own (SDL would turn two of them
    // into a close and let SIGHUP end the program unsaved).
    m_sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    CatchEndingSignals(nullptr);
    // Where no display answers, the display libraries say so on standard
    // error themselves; the message below says it once, in the program's words.
    int initialized = 0;
    {
        QuietStandardError quiet;
        initialized = m_sdl.InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (initialized != 0) throw ProgramError(std::string("window display: ") + m_sdl.GetError());
    if (const char* driver = m_sdl.GetCurrentVideoDriver(); driver && ShowsNothing(driver)) {
        const std::string name = driver;
        Restore();
        throw ProgramError("window display: no graphical display is reachable, only SDL's \"" + name +
                           "\" driver, which shows nothing");
    }
    OpenWindow(title);
    m_sdl.StartTextInput();
    Render();
}

// At the remembered placement, else at the first size centred on the first screen.
void WindowDisplay::OpenWindow(const std::string& title) {
    WindowSize first = MinimumWindowSize;
    SDL_Rect usable;
    if (m_sdl.GetDisplayUsableBounds(0, &usable) == 0) first = FirstWindowSize(usable.w, usable.h);
    const std::vector<PixelRect> screens = PresentScreens(m_sdl);
    const WindowPlacement opening = OpeningPlacement(m_memory.remembered, screens, first);
    const int x = opening.position ? opening.position->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = opening.position ? opening.position->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    m_window = m_sdl.CreateWindow(title.c_str(), x, y, opening.size.width, opening.size.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Where the window has pixels of its own, those, not a 3D renderer behind
    // them: the picture is drawn in software anyway.
    m_sdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A window that never showed keeps nothing.
    const auto closeUnshown = [this] {
        m_memory.keep = nullptr;
        Restore();
    };
    if (m_window) {
        try {
            m_pixels = WindowPixelsOf(m_sdl, m_window);
        } catch (const ProgramError&) {
            closeUnshown();
            throw;
        }
    }
    if (!m_pixels || !m_pixels->Prepare().pixels) {
        const std::string problem = m_sdl.GetError();
        closeUnshown();
        throw ProgramError("window display: " + problem);
    }
    m_sdl.SetWindowMinimumSize(m_window, MinimumWindowSize.width, MinimumWindowSize.height);
    if (opening.fullScreen) SwitchFullScreen(true);
}

void WindowDisplay::SwitchFullScreen(bool full) {
    if (full) m_windowed = PlacementOf(m_sdl, m_window);
    m_sdl.SetWindowFullscreen(m_window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!full) m_windowed.reset();
}

void WindowDisplay::Restore() {
    // Full screen, the window is kept as it will return from it.
    if (m_window && m_memory.keep) {
        WindowPlacement placement = PlacementOf(m_sdl, m_window);
        if (placement.fullScreen && m_windowed) placement = {m_windowed->size, m_windowed->position, true};
        m_memory.keep(placement);
    }
    if (m_audio) m_sdl.CloseAudioDevice(m_audio);
    m_pixels.reset();
    if (m_window) m_sdl.DestroyWindow(m_window);
    m_audio = 0;
    m_window = nullptr;
    {
        // Closing the sound library reads its configuration again, and complains again where it has none.
        QuietStandardError quiet;
        m_sdl.Quit();
    }
    ReleaseEndingSignals();
}

void WindowDisplay::Present(const Frame& frame) {
    if (!m_window) return;
    // The program's own pointer is drawn over the frame; the system's shows only while that one is hidden.
    m_sdl.ShowCursor(frame.pointer ? SDL_DISABLE : SDL_ENABLE);
    const std::optional<PointerImage>& pointer = frame.pointer;
    const ArgbColours colours = ArgbColoursOf(frame.palette);
    if (frame.mode != m_mode || frame.width != m_frameWidth || frame.height != m_frameHeight ||
        m_indices.size() != frame.pixels.size()) {
        m_mode = frame.mode;
        m_frameWidth = frame.width;
        m_frameHeight = frame.height;
        m_indices.assign(frame.pixels.begin(), frame.pixels.end());
        m_colours = colours;
        m_pointer = pointer;
        Render();
        return;
    }
    // A few rows apart, two changes (the panel clock and the blinking mark) are one rectangle.
    constexpr int joinGapRows = 16;
    if (!frame.paletteChanged && frame.changed.size() == static_cast<size_t>(frame.height))
        ChangedRects(frame.changed, joinGapRows, m_parts);
    else
        m_parts.assign(1, {0, 0, frame.width, frame.height});
    for (const PixelRect& part : m_parts)
        for (int y = part.y; y < part.y + part.height; ++y) {
            const size_t at = static_cast<size_t>(y) * frame.width + part.x;
            std::copy_n(frame.pixels.begin() + static_cast<std::ptrdiff_t>(at), part.width, m_indices.begin() + static_cast<std::ptrdiff_t>(at));
        }
    // The pointer is laid over pixels just drawn: where it was is drawn
    // without it, and where it is whenever anything is drawn.
    if (m_pointer && pointer != m_pointer) m_parts.push_back(PointerRect(*m_pointer, frame.width, frame.height));
    if (pointer && (pointer != m_pointer || !m_parts.empty())) m_parts.push_back(PointerRect(*pointer, frame.width, frame.height));
    m_colours = colours;
    m_pointer = pointer;
    if (!m_parts.empty()) DrawParts(m_parts);
}

PixelRect WindowDisplay::PictureRect() const { return PictureRectIn(m_target.width, m_target.height); }

PictureGeometry WindowDisplay::Geometry() const { return {m_frameWidth, m_frameHeight, PictureRect(), m_target}; }

// The whole window: black around the picture, the picture itself.
void WindowDisplay::Render() {
    m_target = m_pixels->Prepare();
    if (!m_target.pixels) return;
    for (int y = 0; y < m_target.height; ++y)
        std::fill_n(m_target.pixels + static_cast<size_t>(y) * m_target.pitch, m_target.width, 0xFF000000u);
    const PictureGeometry geometry = Geometry();
    ScaleRect(m_indices, m_colours, {0, 0, m_frameWidth, m_frameHeight}, geometry);
    if (m_pointer) DrawPointer(*m_pointer, geometry);
    m_pixels->ShowAll();
}

// Only the window pixels that show the frame rectangles parts (and the
// pointer over them), handed to the window in one update.
void WindowDisplay::DrawParts(const std::vector<PixelRect>& parts) {
    if (!m_target.pixels || !m_pixels->Current(m_target)) {
        Render();
        return;
    }
    const PictureGeometry geometry = Geometry();
    m_drawn.clear();
    for (const PixelRect& part : parts) {
        const PixelRect rect = ScaleRect(m_indices, m_colours, part, geometry);
        if (rect.width > 0) m_drawn.push_back({rect.x, rect.y, rect.width, rect.height});
    }
    if (m_pointer) DrawPointer(*m_pointer, geometry);
    if (!m_drawn.empty()) m_pixels->Show(m_drawn);
}

void WindowDisplay::MovePointer(int windowX, int windowY, InputQueue& input) const {
    if (m_frameWidth <= 0 || !m_target.pixels) return;
    // Window coordinates are in points; the picture is in the window's pixels.
    int pointsWidth = 1, pointsHeight = 1;
    m_sdl.GetWindowSize(m_window, &pointsWidth, &pointsHeight);
    const int x = windowX * m_target.width / std::max(1, pointsWidth);
    const int y = windowY * m_target.height / std::max(1, pointsHeight);
    const FramePixel pixel = FramePixelAt(x, y, PictureRect(), m_frameWidth, m_frameHeight);
    input.PushPointerMove(pixel.x, pixel.y);
}

void WindowDisplay::HandleEvent(const SDL_Event& event, InputQueue& input) {
    switch (event.type) {
    case SDL_QUIT:
        input.RequestClose();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) input.RequestClose();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Render();
        break;
    case SDL_KEYDOWN: {
        const SDL_Keysym& pressed = event.key.keysym;
        // F11 and Alt+Enter switch full screen; the program never sees them.
        if (pressed.sym == SDLK_F11 || (pressed.sym == SDLK_RETURN && (pressed.mod & KMOD_ALT))) {
            SwitchFullScreen(!(m_sdl.GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN));
            break;
        }
        if (const std::optional<Key> key = KeyOfSdlKey(pressed.sym, pressed.mod)) input.PushKey(*key);
        break;
    }
    case SDL_TEXTINPUT:
        for (char code : Cp437FromUtf8(event.text.text)) input.PushKey(Key::Char(static_cast<uint8_t>(code)));
        break;
    case SDL_MOUSEMOTION:
        MovePointer(event.motion.x, event.motion.y, input);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int bit = event.button.button == SDL_BUTTON_LEFT ? 1 : (event.button.button == SDL_BUTTON_RIGHT ? 2 : 0);
        m_heldButtons = event.type == SDL_MOUSEBUTTONDOWN ? m_heldButtons | bit : m_heldButtons & ~bit;
        input.PushPointerButtons(m_heldButtons);
        MovePointer(event.button.x, event.button.y, input);
        break;
    }
    default:
        break;
    }
}

void WindowDisplay::CollectInput(InputQueue& input, double maxWaitSeconds) {
    if (!m_window) return;
    SDL_Event event;
    int timeoutMs = static_cast<int>(std::ceil(maxWaitSeconds * 1000));
    bool got = timeoutMs > 0 ? m_sdl.WaitEventTimeout(&event, timeoutMs) != 0 : m_sdl.PollEvent(&event) != 0;
    while (got) {
        HandleEvent(event, input);
        got = m_sdl.PollEvent(&event) != 0;
    }
    if (EndingSignalCaught()) input.RequestClose();
}

void WindowDisplay::Beep() {
    if (!m_audioTried) {
        m_audioTried = true;
        // Without a sound device the sound library prints its search on standard error.
        QuietStandardError quiet;
        if (m_sdl.InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec wanted{};
            wanted.freq = AudioRate;
            wanted.format = AUDIO_S16SYS;
            wanted.channels = 1;
            wanted.samples = 1024;
            m_audio = m_sdl.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
            if (m_audio) m_sdl.PauseAudioDevice(m_audio, 0);
        }
    }
    if (!m_audio) return;  // no sound device: a silent beep
    std::vector<int16_t> tone(AudioRate * BeepMs / 1000);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = (i * 2 * BeepHz / AudioRate) % 2 ? 3000 : -3000;
    m_sdl.QueueAudio(m_audio, tone.data(), static_cast<Uint32>(tone.size() * sizeof(int16_t)));
}

}  // namespace

std::unique_ptr<Display> CreateWindowDisplay(const std::string& title, WindowMemory memory) {
    return std::make_unique<WindowDisplay>(title, std::move(memory));
}

bool GraphicalDisplayNamed() {
    auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value != nullptr && *value != '\0';
    };
    return named("DISPLAY") || named("WAYLAND_DISPLAY");
}
