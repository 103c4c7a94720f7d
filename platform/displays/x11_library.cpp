// Loading Xlib with the dynamic loader, once a window is asked for.
#include "platform/displays/x11_library.h"

#include <dlfcn.h>

// The library stays loaded for the rest of the run, as SDL does.
std::optional<X11Library> OpenX11Library() {
    void* handle = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    X11Library x;
#define GV_X11_LOAD(name)                                                            \
    x.name = reinterpret_cast<decltype(x.name)>(::dlsym(handle, "X" #name));         \
    if (!x.name) return std::nullopt;
    GV_X11_FUNCTIONS(GV_X11_LOAD)
#undef GV_X11_LOAD
    return x;
}
