// Memory-image files read through the file services and written as the
// program's scratch files.
#include "platform/devices/graphics.h"
#include "platform/dos/files.h"

void Graphics::SaveMemoryImage(const FileSystem& files, std::string_view name, int offset, int count) const {
    // Memory images are the map's scratch pictures, rewritten at every redraw.
    files.WriteScratch(name, EncodeMemoryImage(name, offset, count));
}

void Graphics::LoadMemoryImage(const FileSystem& files, std::string_view name) {
    DecodeMemoryImage(name, *files.ShareAllBytes(name, MemoryImageMaxBytes()));
}
