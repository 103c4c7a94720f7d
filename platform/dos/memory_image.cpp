// Memory images coded and decoded: the header checked against the emulated
// display memory before a byte is written.
#include "platform/dos/memory_image.h"

#include <string>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/program_error.h"
#include "platform/devices/vga.h"

namespace {

constexpr uint8_t Marker = 0xFD;
// One marker byte and three words of two bytes each.
constexpr int HeaderBytes = 7;
constexpr int VgaSegment = 0xA000, CgaSegment = 0xB800;

// Low byte first: 0x1F40 is stored as 40 1F. Bits above the sixteenth are dropped.
void PutWord(std::vector<uint8_t>& bytes, int word) {
    bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<uint8_t>((word >> 8) & 0xFF));
}

// The result is 0 to 65535, never negative. There is no bounds check, so the caller must first
// make sure that at + 1 lies inside bytes.
int WordAt(const std::vector<uint8_t>& bytes, int at) { return bytes[at] | (bytes[at + 1] << 8); }

[[noreturn]] void Refuse(std::string_view name, const std::string& problem) {
    throw ProgramError(std::string(name) + ": " + problem);
}

}  // namespace

std::vector<uint8_t> EncodeMemoryImage(const Graphics& graphics, std::string_view name, int offset, int count) {
    const ScreenMode mode = graphics.Target();
    if (mode != ScreenMode::Vga && mode != ScreenMode::Cga) Refuse(name, "memory image saved outside a graphics mode");
    const bool vga = mode == ScreenMode::Vga;
    const int size = vga ? Vga::PlaneBytes : Cga::MemoryBytes;
    // This check comes before any copying, because the plane's iterators below are not checked
    // against its end.
    if (offset < 0 || count < 0 || offset + count > size)
        Refuse(name, "cannot save " + std::to_string(count) + " bytes from offset " + std::to_string(offset) +
                         " of " + std::to_string(size) + " bytes of display memory");
    std::vector<uint8_t> bytes{Marker};
    bytes.reserve(HeaderBytes + static_cast<size_t>(count));
    PutWord(bytes, vga ? VgaSegment : CgaSegment);
    PutWord(bytes, offset);
    PutWord(bytes, count);
    if (vga) {
        const Vga& card = graphics.VgaCard();
        const auto& plane = card.Planes()[card.ReadMapSelect()];  // what ReadByte returns, at once
        bytes.insert(bytes.end(), plane.begin() + offset, plane.begin() + offset + count);
    } else {
        for (int i = 0; i < count; ++i) bytes.push_back(graphics.CgaCard().ReadByte(offset + i));
    }
    return bytes;
}

size_t MemoryImageMaxBytes(const Graphics& graphics) {
    // A mode other than CGA, even one without graphics, gets the VGA size; refusing the mode is
    // left to DecodeMemoryImage.
    const int memory = graphics.Target() == ScreenMode::Cga ? Cga::MemoryBytes : Vga::PlaneBytes;
    return static_cast<size_t>(HeaderBytes + memory + 1);
}

void DecodeMemoryImage(Graphics& graphics, std::string_view name, const std::vector<uint8_t>& file) {
    const ScreenMode mode = graphics.Target();
    if (mode != ScreenMode::Vga && mode != ScreenMode::Cga) Refuse(name, "memory image loaded outside a graphics mode");
    // The whole header must be present before WordAt reads it, and the later subtraction of
    // HeaderBytes relies on this too.
    if (file.size() < HeaderBytes)
        Refuse(name, "truncated memory image (" + std::to_string(file.size()) + " bytes, no complete header)");
    if (file[0] != Marker) Refuse(name, "not a memory image (first byte " + std::to_string(file[0]) + ", not 253)");
    const int segment = WordAt(file, 1), offset = WordAt(file, 3), count = WordAt(file, 5);

    // VGA: the plane window starts the data at offset 0, whatever the header
    // says. CGA: the physical address the header names, inside B800:0000-3FFF.
    const bool vga = mode == ScreenMode::Vga;
    int start = 0;
    if (vga) {
        if (count > Vga::PlaneBytes)
            Refuse(name, std::to_string(count) + " bytes do not fit a display plane of " +
                             std::to_string(Vga::PlaneBytes));
    } else {
        // Different headers can name the same place: B800:2000 and B900:1000 both give address
        // BA000, hence start 8192. Comparing addresses, not segments, accepts both.
        const long address = segment * 16L + offset, base = CgaSegment * 16L;
        if (address < base || address + count > base + Cga::MemoryBytes)
            Refuse(name, "header would write outside the CGA display memory (segment " + std::to_string(segment) +
                             ", offset " + std::to_string(offset) + ", " + std::to_string(count) + " bytes)");
        start = static_cast<int>(address - base);
    }
    // This is the last refusal, and nothing has been written yet. A longer file passes, which lets
    // a trailing end-of-file mark through.
    if (file.size() < static_cast<size_t>(HeaderBytes) + count)
        Refuse(name, "truncated memory image (" + std::to_string(file.size() - HeaderBytes) + " of " +
                         std::to_string(count) + " data bytes)");
    // An image is a block write: the overlay marks on its rows go (on the
    // CGA, the rows of both banks between its first and last).
    if (vga) {
        graphics.VgaCard().WriteBytes(start, file.data() + HeaderBytes, count);
        // A partly written row counts as a whole one, and a count of 0 gives no rows.
        graphics.Overlays().UnmarkRows(0, (count + Vga::RowBytes - 1) / Vga::RowBytes);
        return;
    }
    for (int i = 0; i < count; ++i) graphics.CgaCard().WriteByte(start + i, file[HeaderBytes + i]);
    // Without data there is no last byte: last would fall before start, and be -1 for a start of
    // 0.
    if (count == 0) return;
    constexpr int BankBytes = Cga::MemoryBytes / 2, CgaRowBytes = Cga::Width / 4;
    const int last = start + count - 1;
    // Screen rows alternate between the banks, so row r of a bank is screen row 2r or 2r + 1, and
    // the range covers both. If rows are 80 bytes, start 160 and count 100 give last 259, bank
    // rows 2 to 3, so the range runs from 4 up to 8. Data that crosses from one bank into the
    // other clears the marks of the full height.
    const bool oneBank = start / BankBytes == last / BankBytes;
    graphics.Overlays().UnmarkRows(oneBank ? 2 * (start % BankBytes / CgaRowBytes) : 0,
                                   oneBank ? 2 * (last % BankBytes / CgaRowBytes) + 2 : Cga::Height);
}
