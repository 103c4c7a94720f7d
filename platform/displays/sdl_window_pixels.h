// The window's pixels that the picture is scaled into, and their showing.
// Two kinds: the window's own surface (X11: shared memory and no renderer,
// the least memory and work), and, where the video driver has no surface of
// its own and the desktop may be scaled (Wayland), a texture of the window's
// whole drawable size shown through a renderer, so that a desktop scaled 2x
// gets a picture of its own pixels rather than one enlarged by the compositor.
#pragma once
#include <memory>
#include <span>

#include "platform/displays/scaled_picture.h"
#include "platform/displays/sdl_library.h"

class WindowPixels {
public:
    virtual ~WindowPixels() = default;
    // The pixels for the window as it is now (a resize replaces them); null
    // pixels when there are none.
    virtual TargetPixels Prepare() = 0;
    // Whether target, from Prepare, still is the window's (no resize since).
    virtual bool Current(const TargetPixels& target) const = 0;
    // Shows the window with these rectangles of the pixels drawn anew.
    virtual void Show(std::span<const SDL_Rect> rects) = 0;
    // Shows the window with all its pixels drawn anew.
    virtual void ShowAll() = 0;
};

// Pixels of the kind the current video driver needs. Throws ProgramError
// when the window has none of that kind.
std::unique_ptr<WindowPixels> WindowPixelsOf(const SdlLibrary& sdl, SDL_Window* window);
