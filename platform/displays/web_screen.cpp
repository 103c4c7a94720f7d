// The shared picture of the web display and what each viewer is owed of it.
#include "platform/displays/web_screen.h"

#include <algorithm>

#include "platform/displays/argb_colours.h"

// Viewer numbers count up from 1 and are not reused, so a caller can hold 0 to mean that it has
// none yet.
int WebScreen::AddViewer() {
    std::lock_guard lock(m_mutex);
    const int viewer = m_nextViewer++;
    OweEverything(m_viewers[viewer]);
    return viewer;
}

void WebScreen::RemoveViewer(int viewer) {
    std::lock_guard lock(m_mutex);
    m_viewers.erase(viewer);
}

int WebScreen::Viewers() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_viewers.size());
}

// The caller must already hold m_mutex, which cannot be locked twice. Before the first frame the
// height is 0, so this leaves no spans; the first picture of another size sets them through the
// whole branch of Update.
void WebScreen::OweEverything(Owed& owed) const {
    owed.spans.assign(static_cast<size_t>(m_height), RowSpan{0, m_width});
    owed.palette = true;
    owed.pointer = true;
}

void WebScreen::Update(const Frame& frame) {
    std::vector<uint8_t> paletteRgb;
    paletteRgb.reserve(frame.palette.size() * 3);
    for (const Rgb666& colour : frame.palette)
        for (const uint8_t channel : {colour.red, colour.green, colour.blue}) paletteRgb.push_back(Channel8(channel));

    std::lock_guard lock(m_mutex);
    const size_t rows = static_cast<size_t>(std::max(frame.height, 0));
    // Spans are used only when the size is unchanged and there is one for each row; otherwise
    // everything is copied and owed afresh.
    const bool whole = frame.width != m_width || frame.height != m_height || frame.changed.size() != rows ||
                       frame.pixels.size() != rows * static_cast<size_t>(std::max(frame.width, 0));
    if (whole) {
        m_width = frame.width;
        m_height = frame.height;
        m_pixels.assign(frame.pixels.begin(), frame.pixels.end());
        for (auto& [viewer, owed] : m_viewers) OweEverything(owed);
    } else {
        for (size_t row = 0; row < rows; ++row) {
            const RowSpan span = frame.changed[row];
            if (span.Empty()) continue;
            // With a width of 320, row 2 starts at index 640, so a span from column 10 up to but
            // not including 14 copies indices 650 to 653.
            const size_t start = row * static_cast<size_t>(m_width);
            std::copy(frame.pixels.begin() + static_cast<std::ptrdiff_t>(start + span.x),
                      frame.pixels.begin() + static_cast<std::ptrdiff_t>(start + span.Right()),
                      m_pixels.begin() + static_cast<std::ptrdiff_t>(start + span.x));
            // Keeping one span a row bounds what a slow viewer is owed, however many frames pass.
            for (auto& [viewer, owed] : m_viewers) owed.spans[row] = Joined(owed.spans[row], span);
        }
    }
    if (paletteRgb != m_paletteRgb) {
        m_paletteRgb = std::move(paletteRgb);
        for (auto& [viewer, owed] : m_viewers) owed.palette = true;
    }
    if (frame.pointer != m_pointer) {
        m_pointer = frame.pointer;
        for (auto& [viewer, owed] : m_viewers) owed.pointer = true;
    }
}

std::optional<PictureUpdate> WebScreen::TakeUpdate(int viewer) {
    std::lock_guard lock(m_mutex);
    const auto found = m_viewers.find(viewer);
    // Returning before anything is cleared keeps the debt for the first frame.
    if (found == m_viewers.end() || m_pixels.empty()) return std::nullopt;
    Owed& owed = found->second;
    PictureUpdate update;
    update.width = m_width;
    update.height = m_height;
    for (int row = 0; row < static_cast<int>(owed.spans.size()); ++row) {
        RowSpan& span = owed.spans[static_cast<size_t>(row)];
        if (span.Empty()) continue;
        update.spans.push_back({row, span});
        const auto start = m_pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * m_width);
        update.pixels.insert(update.pixels.end(), start + span.x, start + span.Right());
        // The debt is cleared under the same lock as the pixels are copied, so no Update can fall
        // between the two and be lost.
        span = {};
    }
    if (owed.palette) update.paletteRgb = m_paletteRgb;
    if (owed.pointer) {
        // An empty pointer means none is shown, so a separate flag has to tell that from no
        // change.
        update.pointerChanged = true;
        update.pointer = m_pointer;
    }
    owed.palette = owed.pointer = false;
    if (update.spans.empty() && !update.paletteRgb && !update.pointerChanged) return std::nullopt;
    return update;
}
