// Loading SDL2 with the dynamic loader, once a window is asked for.
#include "platform/displays/sdl_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/devices/program_error.h"

namespace {
constexpr const char* SdlSoname = "libSDL2-2.0.so.0";
}

// The library stays loaded for the rest of the run: SDL's video and audio
// drivers keep threads and handlers of their own.
SdlLibrary OpenSdlLibrary() {
    void* handle = ::dlopen(SdlSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* problem = ::dlerror();
        throw ProgramError(std::string("window display: cannot load ") + SdlSoname + ": " + (problem ? problem : "?"));
    }
    SdlLibrary sdl;
// clang-format off
#define GV_SDL_LOAD(name)                                                                                 \
    sdl.name = reinterpret_cast<decltype(sdl.name)>(::dlsym(handle, "SDL_" #name));                       \
    if (!sdl.name) throw ProgramError(std::string("window display: ") + SdlSoname + " has no SDL_" #name);
    // clang-format on
    GV_SDL_FUNCTIONS(GV_SDL_LOAD)
#undef GV_SDL_LOAD
    return sdl;
}
