// Memory-image files: byte FD, then segment, offset and byte count as 16-bit
// little-endian words, then the bytes of display memory, on whichever
// graphics mode is active. VGA: the plane selected by Read Map Select (save)
// / enabled by Map Mask (load); CGA: segment B800, its 16 KiB.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class FileSystem;
class Graphics;

// The bytes of a memory image of count bytes of display memory from offset;
// name is only used in messages. Throws ProgramError outside a graphics mode
// or beyond display memory.
std::vector<uint8_t> EncodeMemoryImage(const Graphics& graphics, std::string_view name, int offset, int count);
// Puts a memory image into display memory. Bytes after the header's count
// are ignored. VGA loads put the data at the start of the plane whatever
// segment and offset the header holds; CGA loads go to the address the
// header names, which must lie inside the 16 KiB at B800:0000. Throws
// ProgramError, display memory untouched, for a header that would write
// outside the emulated display memory or a file cut short.
void DecodeMemoryImage(Graphics& graphics, std::string_view name, const std::vector<uint8_t>& file);
// The longest memory-image file the active mode loads: a header, the whole
// display memory and a DOS end-of-file mark.
size_t MemoryImageMaxBytes(const Graphics& graphics);

// The same through the file services: saved as a scratch file of this
// running copy (FileSystem::WriteScratch), loaded as any file is read. A
// file longer than MemoryImageMaxBytes is refused unread.
void SaveMemoryImage(const Graphics& graphics, FileSystem& files, std::string_view name, int offset, int count);
void LoadMemoryImage(Graphics& graphics, const FileSystem& files, std::string_view name);
