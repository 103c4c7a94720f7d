// SDL2 opened at run time, and only when a window is asked for: headless and
// terminal runs never load it, nor the dozens of libraries it brings along.
// The window display calls SDL through this table (sdl.CreateWindow for
// SDL_CreateWindow); the header gives the types and constants.
#pragma once
#include <SDL.h>

// clang-format off
#define GV_SDL_FUNCTIONS(X)                                                                                    \
    X(InitSubSystem) X(Quit) X(GetError) X(SetHint) X(GetDisplayUsableBounds) X(CreateWindow) X(DestroyWindow) \
    X(GetWindowSurface) X(GetWindowSize) X(GetWindowFlags) X(SetWindowFullscreen) X(SetWindowMinimumSize)      \
    X(UpdateWindowSurface) X(UpdateWindowSurfaceRects) X(CreateRGBSurfaceWithFormatFrom) X(FreeSurface)        \
    X(SetSurfaceBlendMode) X(UpperBlit) X(ShowCursor) X(StartTextInput) X(PollEvent) X(WaitEventTimeout)       \
    X(OpenAudioDevice) X(PauseAudioDevice) X(QueueAudio) X(CloseAudioDevice) X(GetCurrentVideoDriver)       \
    X(GetNumVideoDisplays) X(GetDisplayBounds) X(GetWindowPosition) X(GetWindowBordersSize)                  \
    X(CreateRenderer) X(DestroyRenderer) X(GetRendererOutputSize) X(CreateTexture) X(DestroyTexture)        \
    X(UpdateTexture) X(RenderCopy) X(RenderPresent)
// clang-format on

struct SdlLibrary {
#define GV_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    GV_SDL_FUNCTIONS(GV_SDL_POINTER)
#undef GV_SDL_POINTER
    // SDL_BlitSurface is a macro for SDL_UpperBlit.
    int BlitSurface(SDL_Surface* from, const SDL_Rect* fromRect, SDL_Surface* to, SDL_Rect* toRect) const {
        return UpperBlit(from, fromRect, to, toRect);
    }
};

// Loads the SDL2 library and every function above; throws ProgramError
// naming what is missing.
SdlLibrary OpenSdlLibrary();
