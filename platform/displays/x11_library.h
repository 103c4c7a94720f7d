// Xlib opened at run time, and only when a window is asked for: headless and
// terminal runs never load it. The X11 window display calls Xlib through this
// table (x.OpenDisplay for XOpenDisplay); the headers give the types and constants.
#pragma once
// Xlib's Display is called XDisplay here (Display is the program's display),
// and its macros that share a name with a function of the table are dropped.
#define Display XDisplay
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#undef Display
#undef DefaultScreen
#undef RootWindow
#undef DefaultVisual
#undef DefaultDepth
#undef BlackPixel
#undef DisplayWidth
#undef DisplayHeight
#undef ConnectionNumber

#include <optional>

#define GV_X11_FUNCTIONS(X)                                                                                          \
    X(OpenDisplay) X(CloseDisplay) X(DefaultScreen) X(RootWindow) X(DefaultVisual) X(DefaultDepth) X(BlackPixel)     \
    X(DisplayWidth) X(DisplayHeight) X(CreateSimpleWindow) X(DestroyWindow) X(StoreName) X(SetWMNormalHints)         \
    X(SetWMProtocols) X(InternAtom) X(SelectInput) X(MapWindow) X(CreateGC) X(FreeGC) X(SetForeground)               \
    X(FillRectangle) X(PutImage) X(InitImage) X(Flush) X(Pending) X(NextEvent) X(ConnectionNumber) X(LookupString)   \
    X(CreateBitmapFromData) X(CreatePixmapCursor) X(FreePixmap) X(FreeCursor) X(DefineCursor) X(UndefineCursor)      \
    X(SendEvent)

struct X11Library {
#define GV_X11_POINTER(name) decltype(&::X##name) name = nullptr;
    GV_X11_FUNCTIONS(GV_X11_POINTER)
#undef GV_X11_POINTER
};

// Loads libX11 and every function above; nothing when the library or one
// of them is missing (the window display then uses SDL).
std::optional<X11Library> OpenX11Library();
