// The window's pixels through SDL: its surface, or a texture of its drawable size.
#include "platform/displays/sdl_window_pixels.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/program_error.h"

namespace {

// The window surface itself where it keeps 32-bit pixels of 0x..RRGGBB;
// else a copy in 0xFFRRGGBB, blitted into the window surface (which
// converts it) a rectangle at a time.
class SurfacePixels final : public WindowPixels {
public:
    // Keeps only references: the function table and the window must outlive this object. No
    // surface is touched until Prepare.
    SurfacePixels(const SdlLibrary& sdl, SDL_Window* window) : m_sdl(sdl), m_window(window) {}
    // Frees only the copy's surface header; its pixels belong to m_pixels, and the window surface
    // belongs to the window.
    ~SurfacePixels() override {
        if (m_copy) m_sdl.FreeSurface(m_copy);
    }
    TargetPixels Prepare() override;
    // With a copy, equal sizes are enough, since the pixels are ours. Drawing directly, the
    // address must match too, because a replaced surface can have the same size in other memory.
    bool Current(const TargetPixels& target) const override {
        SDL_Surface* surface = m_sdl.GetWindowSurface(m_window);
        return surface && target.width == surface->w && target.height == surface->h &&
               (m_copy || target.pixels == surface->pixels);
    }
    void Show(std::span<const SDL_Rect> rects) override {
        SDL_Surface* surface = m_sdl.GetWindowSurface(m_window);
        if (!surface || rects.empty()) return;
        // The blit writes the clipped rectangle back into its destination argument, so it needs
        // rectangles of its own to change. The copy and the window surface have the same size, so
        // one rectangle serves as both source and destination.
        m_rects.assign(rects.begin(), rects.end());
        if (m_copy)
            for (SDL_Rect& rect : m_rects) m_sdl.BlitSurface(m_copy, &rect, surface, &rect);
        m_sdl.UpdateWindowSurfaceRects(m_window, m_rects.data(), static_cast<int>(m_rects.size()));
    }
    void ShowAll() override {
        SDL_Surface* surface = m_sdl.GetWindowSurface(m_window);
        if (!surface) return;
        if (m_copy) m_sdl.BlitSurface(m_copy, nullptr, surface, nullptr);
        m_sdl.UpdateWindowSurface(m_window);
    }

private:
    const SdlLibrary& m_sdl;
    SDL_Window* m_window;
    std::vector<uint32_t> m_pixels;
    SDL_Surface* m_copy = nullptr;
    std::vector<SDL_Rect> m_rects;
};

TargetPixels SurfacePixels::Prepare() {
    SDL_Surface* surface = m_sdl.GetWindowSurface(m_window);  // fetched anew: a resize replaces it
    if (!surface) return {};
    const Uint32 format = surface->format ? surface->format->format : 0;
    // Drawing directly needs pixels that can be reached without locking, and a pitch of whole
    // 32-bit pixels, as TargetPixels counts it in pixels: 5464 bytes become 1366.
    const bool direct = (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
                        !SDL_MUSTLOCK(surface) && surface->pixels && surface->pitch % 4 == 0;
    if (direct) {
        // A copy left from an earlier format is dropped; a null m_copy is also what tells Show and
        // ShowAll to skip the blit. The swap gives the memory back, which clear() would not.
        if (m_copy) m_sdl.FreeSurface(m_copy);
        m_copy = nullptr;
        std::vector<uint32_t>().swap(m_pixels);
        return {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    }
    if (!m_copy || m_copy->w != surface->w || m_copy->h != surface->h) {
        // The old surface points into m_pixels, so it goes before the assignment, which may move
        // them.
        if (m_copy) m_sdl.FreeSurface(m_copy);
        m_pixels.assign(static_cast<size_t>(surface->w) * surface->h, 0xFF000000u);
        m_copy = m_sdl.CreateRGBSurfaceWithFormatFrom(m_pixels.data(), surface->w, surface->h, 32, surface->w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
        if (!m_copy) return {};
        // A surface with an alpha channel blends by default; without blending, the colours are
        // copied whatever their top byte holds.
        m_sdl.SetSurfaceBlendMode(m_copy, SDL_BLENDMODE_NONE);
    }
    return {m_pixels.data(), surface->w, surface->h, surface->w};
}

// A streaming texture of the renderer's output size (the drawable, in
// pixels), updated a rectangle at a time and shown whole.
class TexturePixels final : public WindowPixels {
public:
    TexturePixels(const SdlLibrary& sdl, SDL_Window* window) : m_sdl(sdl) {
        m_renderer = m_sdl.CreateRenderer(window, -1, 0);
        if (!m_renderer) throw ProgramError(std::string("window display: no renderer: ") + m_sdl.GetError());
    }
    ~TexturePixels() override {
        // The texture goes first: destroying the renderer frees its textures too, and the pointer
        // would then be stale.
        if (m_texture) m_sdl.DestroyTexture(m_texture);
        m_sdl.DestroyRenderer(m_renderer);
    }
    TargetPixels Prepare() override;
    bool Current(const TargetPixels& target) const override {
        int width = 0, height = 0;
        return m_texture && m_sdl.GetRendererOutputSize(m_renderer, &width, &height) == 0 && target.width == width &&
               target.height == height;
    }
    void Show(std::span<const SDL_Rect> rects) override {
        // The source address is the rectangle's first pixel in the full picture, and the pitch
        // stays that of a whole row: with m_width 800, a rectangle at x 10, y 2 starts at pixel
        // 1610.
        for (const SDL_Rect& rect : rects)
            m_sdl.UpdateTexture(m_texture, &rect, m_pixels.data() + static_cast<size_t>(rect.y) * m_width + rect.x,
                                m_width * 4);
        Present();
    }
    void ShowAll() override {
        m_sdl.UpdateTexture(m_texture, nullptr, m_pixels.data(), m_width * 4);
        Present();
    }

private:
    void Present() {
        // The whole texture is drawn each time, because the renderer's back buffer is undefined
        // after a present; the texture still holds the rectangles uploaded earlier.
        m_sdl.RenderCopy(m_renderer, m_texture, nullptr, nullptr);
        m_sdl.RenderPresent(m_renderer);
    }

    const SdlLibrary& m_sdl;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_width = 0, m_height = 0;
    std::vector<uint32_t> m_pixels;
};

TargetPixels TexturePixels::Prepare() {
    int width = 0, height = 0;
    if (m_sdl.GetRendererOutputSize(m_renderer, &width, &height) != 0 || width <= 0 || height <= 0) return {};
    if (!m_texture || width != m_width || height != m_height) {
        if (m_texture) m_sdl.DestroyTexture(m_texture);
        m_texture = m_sdl.CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        // m_texture is null here, so Current answers false and the next Prepare tries again, even
        // at an unchanged size.
        if (!m_texture) return {};
        m_width = width;
        m_height = height;
        // Sized together with the texture, whose own contents are undefined until uploaded; after
        // a size change the whole picture has to be drawn and shown with ShowAll.
        m_pixels.assign(static_cast<size_t>(width) * height, 0xFF000000u);
    }
    return {m_pixels.data(), m_width, m_height, m_width};
}

}  // namespace

std::unique_ptr<WindowPixels> WindowPixelsOf(const SdlLibrary& sdl, SDL_Window* window) {
    const char* driver = sdl.GetCurrentVideoDriver();
    // A missing driver name falls through to the surface. Only the texture kind can throw here; a
    // window without a surface shows up later, as null pixels from Prepare.
    if (driver && std::string_view(driver) == "wayland") return std::make_unique<TexturePixels>(sdl, window);
    return std::make_unique<SurfacePixels>(sdl, window);
}
