// The floor of any window shown through SDL2: a bare SDL2 program that opens
// a window of the given size as ours does (software surface, no renderer),
// shows it once whole, then, like a clock, changes one strip of it a second
// and waits for events in between. Its peak memory and wake-ups, beside our
// window's in the same run, show what SDL2 itself costs on this machine.
//   sdl_window_floor WIDTH HEIGHT
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sdl_window_floor WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_window_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("SDL2 floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "sdl_window_floor: %s\n", SDL_GetError());
        return 1;
    }
    std::memset(surface->pixels, 0x40, static_cast<size_t>(surface->pitch) * surface->h);
    SDL_UpdateWindowSurface(window);

    const int stripRows = height / 30;  // about one text row of our maps
    Uint32 nextSecond = SDL_GetTicks() + 1000;
    for (unsigned char shade = 0;; ++shade) {
        SDL_Event event;
        for (;;) {
            Uint32 now = SDL_GetTicks();
            if (static_cast<Sint32>(nextSecond - now) <= 0) break;
            if (SDL_WaitEventTimeout(&event, static_cast<int>(nextSecond - now)) && event.type == SDL_QUIT) return 0;
        }
        nextSecond += 1000;
        std::memset(surface->pixels, shade, static_cast<size_t>(surface->pitch) * stripRows);
        SDL_Rect strip = {0, 0, width, stripRows};
        SDL_UpdateWindowSurfaceRects(window, &strip, 1);
    }
}
