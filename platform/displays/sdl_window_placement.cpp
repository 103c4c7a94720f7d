// The window's placement as SDL tells it (see sdl_window_placement.h).
#include "platform/displays/sdl_window_placement.h"

#include <string_view>

std::vector<PixelRect> PresentScreens(const SdlLibrary& sdl) {
    std::vector<PixelRect> screens;
    for (int i = 0; i < sdl.GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (sdl.GetDisplayBounds(i, &bounds) == 0) screens.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return screens;
}

WindowPlacement PlacementOf(const SdlLibrary& sdl, SDL_Window* window) {
    WindowPlacement placement;
    sdl.GetWindowSize(window, &placement.size.width, &placement.size.height);
    // A Wayland client is never told where its window stands: SDL reports 0, 0.
    const char* driver = sdl.GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "wayland") {
        // The position of the frame around the window, where a window opened
        // at a position is placed: the window inside it would drift by the
        // frame's edges from run to run.
        WindowPosition position;
        sdl.GetWindowPosition(window, &position.x, &position.y);
        int top = 0, left = 0;
        if (sdl.GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0)
            position = {position.x - left, position.y - top};
        placement.position = position;
    }
    placement.fullScreen = (sdl.GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    return placement;
}
