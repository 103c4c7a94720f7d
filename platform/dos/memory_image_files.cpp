// Memory-image files read through the file services and written as the
// program's scratch files.
#include "platform/dos/memory_image.h"

#include "platform/devices/graphics.h"
#include "platform/dos/files.h"

void SaveMemoryImage(const Graphics& graphics, FileSystem& files, std::string_view name, int offset, int count) {
    // Memory images are the map's scratch pictures, rewritten at every redraw.
    files.WriteScratch(name, EncodeMemoryImage(graphics, name, offset, count));
}

void LoadMemoryImage(Graphics& graphics, const FileSystem& files, std::string_view name) {
    DecodeMemoryImage(graphics, name, *files.ShareAllBytes(name, MemoryImageMaxBytes(graphics)));
}
