// Memory-image files read and written through the file services (working
// directory first for reads, writes in place).
#include "platform/dos/memory_image.h"

#include "platform/devices/graphics.h"
#include "platform/dos/files.h"

void SaveMemoryImage(const Graphics& graphics, const FileSystem& files, std::string_view name, int offset, int count) {
    // Memory images are the map's scratch pictures, rewritten at every redraw:
    // written over in place, without the flush a replacing rename brings (and
    // held in memory where the machine holds such writes).
    files.WriteAllBytes(name, EncodeMemoryImage(graphics, name, offset, count), FileSystem::Durability::InPlace);
}

void LoadMemoryImage(Graphics& graphics, const FileSystem& files, std::string_view name) {
    DecodeMemoryImage(graphics, name, *files.ShareAllBytes(name, MemoryImageMaxBytes(graphics)));
}
