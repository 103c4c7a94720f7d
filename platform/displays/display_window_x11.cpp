// The window display on X11, through Xlib alone (loaded when it starts): the
// picture is scaled in software a few rows at a time and sent as images that
// need no answer, so that an idle map costs one small image a second and no
// round trip to the server, and the process carries no window-sized buffer.
// Keys as key symbols and Latin-1 text, the pointer, resizing, F11 or
// Alt+Enter for full screen (through the window manager), closing.
#include <poll.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "platform/devices/cp437_text.h"
#include "platform/displays/sdl_beep.h"
#include "platform/displays/displays.h"
#include "platform/displays/window_picture.h"
#include "platform/displays/x11_library.h"

namespace {

// Window rows scaled into the image at a time.
constexpr int ChunkRows = 32;

// The keys that do not arrive as text. With Num Lock off the keypad's digits
// arrive as its cursor keys (with it on, as text).
bool KeyOfKeySym(KeySym sym, Key& key) {
    switch (sym) {
    case XK_Up: case XK_KP_Up: key = Key::Scan(Scan::Up); return true;
    case XK_Down: case XK_KP_Down: key = Key::Scan(Scan::Down); return true;
    case XK_Left: case XK_KP_Left: key = Key::Scan(Scan::Left); return true;
    case XK_Right: case XK_KP_Right: key = Key::Scan(Scan::Right); return true;
    case XK_Prior: case XK_KP_Prior: key = Key::Scan(Scan::PgUp); return true;
    case XK_Next: case XK_KP_Next: key = Key::Scan(Scan::PgDn); return true;
    case XK_Home: case XK_KP_Home: key = Key::Scan(Scan::Home); return true;
    case XK_End: case XK_KP_End: key = Key::Scan(Scan::End); return true;
    case XK_Return: case XK_KP_Enter: key = Key::Char(Ascii::Enter); return true;
    case XK_Escape: key = Key::Char(Ascii::Escape); return true;
    case XK_BackSpace: key = Key::Char(Ascii::Backspace); return true;
    case XK_Tab: case XK_ISO_Left_Tab: key = Key::Char(Ascii::Tab); return true;
    default: return false;
    }
}

class X11WindowDisplay final : public Display {
public:
    X11WindowDisplay(X11Library x, XDisplay* display, const std::string& title);
    ~X11WindowDisplay() override { Restore(); }
    void Present(const Frame& frame) override;
    void CollectInput(InputQueue& input, double maxWaitSeconds) override;
    void Beep() override { m_beep.Sound(); }
    void Restore() override;

private:
    void Render();
    void DrawBand(const WindowPicture::Band& band);
    void HandleEvent(XEvent& event, InputQueue& input);
    void HandleKey(XKeyEvent& event, InputQueue& input);
    void MovePointer(int x, int y, InputQueue& input) const;
    void ToggleFullScreen();

    X11Library m_x;
    XDisplay* m_display = nullptr;
    Window m_window = 0;
    GC m_gc = nullptr;
    Cursor m_blankCursor = 0;
    Atom m_deleteWindow = 0, m_wmState = 0, m_wmStateFullScreen = 0;
    int m_windowWidth = 0, m_windowHeight = 0;
    bool m_blankCursorShown = false, m_fullScreen = false;
    int m_heldButtons = 0;  // as last reported: bit 0 left, bit 1 right
    WindowPicture m_picture;
    std::vector<uint32_t> m_chunk;  // ChunkRows window rows, 0xFFRRGGBB
    XImage m_image{};
    SdlBeep m_beep;
};

X11WindowDisplay::X11WindowDisplay(X11Library x, XDisplay* display, const std::string& title)
    : m_x(x), m_display(display) {
    const int screen = m_x.DefaultScreen(m_display);
    // Like SDL's window: twice 640 x 480 where the screen has room for it.
    const int scale = std::clamp(std::min(m_x.DisplayWidth(m_display, screen) / 640,
                                          (m_x.DisplayHeight(m_display, screen) - 40) / 480), 1, 2);
    m_windowWidth = 640 * scale;
    m_windowHeight = 480 * scale;
    const int left = (m_x.DisplayWidth(m_display, screen) - m_windowWidth) / 2;
    const int top = (m_x.DisplayHeight(m_display, screen) - m_windowHeight) / 2;
    const unsigned long black = m_x.BlackPixel(m_display, screen);
    m_window = m_x.CreateSimpleWindow(m_display, m_x.RootWindow(m_display, screen), left, top, m_windowWidth,
                                      m_windowHeight, 0, black, black);
    m_x.StoreName(m_display, m_window, title.c_str());
    XSizeHints hints{};
    hints.flags = PPosition | PSize | PMinSize;
    hints.x = left;
    hints.y = top;
    hints.width = m_windowWidth;
    hints.height = m_windowHeight;
    hints.min_width = 320;
    hints.min_height = 240;
    m_x.SetWMNormalHints(m_display, m_window, &hints);
    m_deleteWindow = m_x.InternAtom(m_display, "WM_DELETE_WINDOW", False);
    m_wmState = m_x.InternAtom(m_display, "_NET_WM_STATE", False);
    m_wmStateFullScreen = m_x.InternAtom(m_display, "_NET_WM_STATE_FULLSCREEN", False);
    m_x.SetWMProtocols(m_display, m_window, &m_deleteWindow, 1);
    m_x.SelectInput(m_display, m_window,
                    ExposureMask | StructureNotifyMask | KeyPressMask | PointerMotionMask | ButtonPressMask | ButtonReleaseMask);
    m_gc = m_x.CreateGC(m_display, m_window, 0, nullptr);
    m_x.SetForeground(m_display, m_gc, black);
    static const char noBits[1] = {0};
    const Pixmap empty = m_x.CreateBitmapFromData(m_display, m_window, noBits, 1, 1);
    XColor colour{};
    m_blankCursor = m_x.CreatePixmapCursor(m_display, empty, empty, &colour, &colour, 0, 0);
    m_x.FreePixmap(m_display, empty);
    m_x.MapWindow(m_display, m_window);
    m_x.Flush(m_display);
}

void X11WindowDisplay::Restore() {
    m_beep.Close();
    if (!m_display) return;
    if (m_blankCursor) m_x.FreeCursor(m_display, m_blankCursor);
    if (m_gc) m_x.FreeGC(m_display, m_gc);
    if (m_window) m_x.DestroyWindow(m_display, m_window);
    m_x.CloseDisplay(m_display);
    m_display = nullptr;
}

void X11WindowDisplay::Present(const Frame& frame) {
    if (!m_display) return;
    const WindowPicture::Change change = m_picture.Take(frame);
    // The program's own pointer is drawn over the frame; the system's shows only while that one is hidden.
    if (m_picture.PointerShown() != m_blankCursorShown) {
        m_blankCursorShown = m_picture.PointerShown();
        if (m_blankCursorShown) m_x.DefineCursor(m_display, m_window, m_blankCursor);
        else m_x.UndefineCursor(m_display, m_window);
    }
    if (change.reshaped) {
        Render();
        return;
    }
    for (const WindowPicture::Band& band : change.bands) DrawBand(band);
    m_x.Flush(m_display);
}

// The whole window: black around the picture, the picture itself.
void X11WindowDisplay::Render() {
    const PixelRect p = m_picture.PlaceIn(m_windowWidth, m_windowHeight);
    const int right = p.x + p.width, bottom = p.y + p.height;
    m_x.FillRectangle(m_display, m_window, m_gc, 0, 0, m_windowWidth, std::max(0, p.y));
    m_x.FillRectangle(m_display, m_window, m_gc, 0, bottom, m_windowWidth, std::max(0, m_windowHeight - bottom));
    m_x.FillRectangle(m_display, m_window, m_gc, 0, p.y, std::max(0, p.x), p.height);
    m_x.FillRectangle(m_display, m_window, m_gc, right, p.y, std::max(0, m_windowWidth - right), p.height);
    DrawBand({0, m_picture.Height(), 0, m_picture.Width()});
    m_x.Flush(m_display);
}

// The window pixels that show the band, scaled a chunk of rows at a time
// into one small image.
void X11WindowDisplay::DrawBand(const WindowPicture::Band& band) {
    if (m_picture.Height() <= 0) return;
    if (m_image.width != m_windowWidth) {
        m_chunk.assign(static_cast<size_t>(m_windowWidth) * ChunkRows, 0xFF000000u);
        m_image = XImage{};
        m_image.width = m_windowWidth;
        m_image.height = ChunkRows;
        m_image.format = ZPixmap;
        m_image.data = reinterpret_cast<char*>(m_chunk.data());
        m_image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
        m_image.bitmap_unit = 32;
        m_image.bitmap_bit_order = m_image.byte_order;
        m_image.bitmap_pad = 32;
        m_image.depth = 24;
        m_image.bits_per_pixel = 32;
        m_image.bytes_per_line = m_windowWidth * 4;
        m_image.red_mask = 0xFF0000;
        m_image.green_mask = 0x00FF00;
        m_image.blue_mask = 0x0000FF;
        m_x.InitImage(&m_image);
    }
    const PixelRect picture = m_picture.PlaceIn(m_windowWidth, m_windowHeight);
    const auto [top, bottom] = WindowSpanOf(band.firstRow, band.endRow, m_picture.Height(), picture.y, picture.height);
    for (int y = std::max(top, 0); y < std::min(bottom, m_windowHeight); y += ChunkRows) {
        const TargetPixels chunk{m_chunk.data(), m_windowWidth, ChunkRows, m_windowWidth, y};
        const PixelRect drawn = ScaleRows(m_picture.ShownArgb(), m_picture.Width(), m_picture.Height(), band.firstRow,
                                          band.endRow, picture, chunk, band.firstColumn, band.endColumn);
        if (drawn.width > 0 && drawn.height > 0)
            m_x.PutImage(m_display, m_window, m_gc, &m_image, drawn.x, drawn.y - y, drawn.x, drawn.y,
                         static_cast<unsigned>(drawn.width), static_cast<unsigned>(drawn.height));
    }
}

void X11WindowDisplay::MovePointer(int x, int y, InputQueue& input) const {
    if (m_picture.Width() <= 0) return;
    const auto [frameX, frameY] = m_picture.FramePixelAt(x, y, m_windowWidth, m_windowHeight);
    input.PushPointerMove(frameX, frameY);
}

// Asks the window manager to switch full screen (_NET_WM_STATE); without one nothing changes.
void X11WindowDisplay::ToggleFullScreen() {
    m_fullScreen = !m_fullScreen;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = m_window;
    message.xclient.message_type = m_wmState;
    message.xclient.format = 32;
    message.xclient.data.l[0] = m_fullScreen ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    message.xclient.data.l[1] = static_cast<long>(m_wmStateFullScreen);
    message.xclient.data.l[3] = 1;  // from an application
    m_x.SendEvent(m_display, m_x.RootWindow(m_display, m_x.DefaultScreen(m_display)), False,
                  SubstructureRedirectMask | SubstructureNotifyMask, &message);
}

void X11WindowDisplay::HandleKey(XKeyEvent& event, InputQueue& input) {
    char text[32];
    KeySym sym = NoSymbol;
    const int length = m_x.LookupString(&event, text, sizeof text, &sym, nullptr);
    // F11 and Alt+Enter switch full screen; the program never sees them.
    if (sym == XK_F11 || ((sym == XK_Return || sym == XK_KP_Enter) && (event.state & Mod1Mask))) {
        ToggleFullScreen();
        return;
    }
    Key key;
    if (KeyOfKeySym(sym, key)) {
        input.PushKey(key);
        return;
    }
    // Latin-1 text; control characters (Ctrl with a letter) are not text.
    for (int i = 0; i < length; ++i) {
        const auto latin1 = static_cast<unsigned char>(text[i]);
        uint8_t code = 0;
        if (latin1 >= 0x20 && latin1 != 0x7F && Cp437FromUnicode(latin1, code)) input.PushKey(Key::Char(code));
    }
}

void X11WindowDisplay::HandleEvent(XEvent& event, InputQueue& input) {
    switch (event.type) {
    case ClientMessage:
        if (static_cast<Atom>(event.xclient.data.l[0]) == m_deleteWindow) input.RequestClose();
        break;
    case Expose:
        if (event.xexpose.count == 0) Render();
        break;
    case ConfigureNotify:
        if (event.xconfigure.width != m_windowWidth || event.xconfigure.height != m_windowHeight) {
            m_windowWidth = event.xconfigure.width;
            m_windowHeight = event.xconfigure.height;
            Render();
        }
        break;
    case KeyPress:
        HandleKey(event.xkey, input);
        break;
    case MotionNotify:
        MovePointer(event.xmotion.x, event.xmotion.y, input);
        break;
    case ButtonPress:
    case ButtonRelease: {
        const int bit = event.xbutton.button == Button1 ? 1 : event.xbutton.button == Button3 ? 2 : 0;
        m_heldButtons = ButtonsAfter(m_heldButtons, bit, event.type == ButtonPress);
        input.PushPointerButtons(m_heldButtons);
        MovePointer(event.xbutton.x, event.xbutton.y, input);
        break;
    }
    default:
        break;
    }
}

void X11WindowDisplay::CollectInput(InputQueue& input, double maxWaitSeconds) {
    if (!m_display) return;
    m_x.Flush(m_display);
    const int timeoutMs = static_cast<int>(std::ceil(maxWaitSeconds * 1000));
    if (timeoutMs > 0 && m_x.Pending(m_display) == 0) {
        pollfd fd{m_x.ConnectionNumber(m_display), POLLIN, 0};
        poll(&fd, 1, timeoutMs);
    }
    while (m_display && m_x.Pending(m_display) > 0) {
        XEvent event;
        m_x.NextEvent(m_display, &event);
        HandleEvent(event, input);
    }
}

}  // namespace

std::unique_ptr<Display> CreateX11WindowDisplay(const std::string& title) {
    std::optional<X11Library> x = OpenX11Library();
    if (!x) return nullptr;
    XDisplay* display = x->OpenDisplay(nullptr);
    if (!display) return nullptr;
    // Pixels are sent as 0x00RRGGBB in 32 bits: a 24-bit true-colour screen.
    const Visual* visual = x->DefaultVisual(display, x->DefaultScreen(display));
    if (x->DefaultDepth(display, x->DefaultScreen(display)) != 24 || visual->c_class != TrueColor ||
        visual->red_mask != 0xFF0000 || visual->green_mask != 0x00FF00 || visual->blue_mask != 0x0000FF) {
        x->CloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<X11WindowDisplay>(*x, display, title);
}
