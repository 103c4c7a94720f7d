// The picture last presented, shared between the machine's thread, which
// updates it within Present, and the web server's, which sends each viewer
// what it is owed: the whole picture first, then only the spans, palette
// and pointer changed since that viewer's last update. A viewer that takes
// its updates slowly is owed the changes joined, so it always gets the
// latest picture and never a queue of old ones.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/devices/frame.h"

// What one viewer is sent in one message.
struct PictureUpdate {
    struct Span {
        int row = 0;
        RowSpan columns;
    };
    int width = 0, height = 0;
    std::optional<std::vector<uint8_t>> paletteRgb;  // 3 bytes a colour; when it changed
    bool pointerChanged = false;
    std::optional<PointerImage> pointer;  // when it changed: where it is, or none shown
    std::vector<Span> spans;              // top to bottom
    std::vector<uint8_t> pixels;          // the spans' colour indices, one span after another
};

class WebScreen {
public:
    // A new viewer, owed the whole picture.
    int AddViewer();
    void RemoveViewer(int viewer);
    int Viewers() const;
    // The frame's changes (valid only within Present: what is kept is copied).
    void Update(const Frame& frame);
    // What the viewer is owed now, which it is then owed no more; nothing when
    // the picture is as it was last sent it (or no frame came yet).
    std::optional<PictureUpdate> TakeUpdate(int viewer);

private:
    struct Owed {
        std::vector<RowSpan> spans;  // one a row
        bool palette = true, pointer = true;
    };
    void OweEverything(Owed& owed) const;

    mutable std::mutex m_mutex;
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_pixels;
    std::vector<uint8_t> m_paletteRgb;
    std::optional<PointerImage> m_pointer;
    std::map<int, Owed> m_viewers;
    int m_nextViewer = 1;
};
