// The window's placement as SDL tells it: the screens present, and where and
// how large a window stands now.
#pragma once
#include <vector>

#include "platform/displays/sdl_library.h"
#include "platform/displays/window_placement.h"

// The bounds of every screen present, in the desktop's points.
std::vector<PixelRect> PresentScreens(const SdlLibrary& sdl);
// The window's size in points, its position where the video driver tells it
// (Wayland keeps it from the program), and whether it is full screen.
WindowPlacement PlacementOf(const SdlLibrary& sdl, SDL_Window* window);
