// Memory-image files read and written through the file services (working
// directory first for reads, atomic writes).
#include "platform/files.h"
#include "platform/graphics.h"

void Graphics::SaveMemoryImage(const FileSystem& files, std::string_view name, int offset, int count) const {
    // Memory images are the map's scratch pictures, rewritten at every redraw.
    files.WriteAllBytes(name, EncodeMemoryImage(name, offset, count), FileSystem::Durability::Scratch);
}

void Graphics::LoadMemoryImage(const FileSystem& files, std::string_view name) {
    DecodeMemoryImage(name, files.ReadAllBytes(name, MemoryImageMaxBytes()));
}
