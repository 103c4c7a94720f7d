// The random-access record reader and the two viewers built on it, the
// gazetteer and the help pages, each given the fuzzed file and paged through
// by a short script. Input: one byte for the record length (1 to 128),
// then the file.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/program_state.h"
#include "fuzz_support.h"
#include "platform/devices/program_error.h"
#include "screens/gazetteer.h"
#include "screens/screen_calls.h"

namespace {
constexpr const char* pagingScript = "key END\nkey PGUP\nkey HOME\nkey PGDN\nkey PGDN\nkey ESC\nkey ESC\n";

// Runs one viewer until its script ends; a refused file ends it through the error path.
template <typename Viewer>
void RunViewer(const FuzzDir& dir, Viewer viewer) {
    HeadlessMachine machine(dir.Files(), FuzzClockSeconds(), pagingScript);
    try {
        viewer(machine);
    } catch (const ProgramError&) {
    } catch (const ScriptStop&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int recordLength = 1 + (data[0] & 127);
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    FuzzDir dir;
    for (const char* name : {"GAZ30.DAT", "HELPV30.DAT", "HELPC30.DAT"}) dir.Write(name, content);

    const RandomAccessFile file(dir.Files(), "GAZ30.DAT", recordLength, size);
    for (int n = 1; n <= file.RecordCount() + 1; ++n)
        if (file.ReadRecord(n).size() != static_cast<size_t>(recordLength)) std::abort();

    RunViewer(dir, [](Machine& m) { Gazetteer(m); });
    RunViewer(dir, [](Machine& m) { HelpViewer(m, Edition::Vga); });
    RunViewer(dir, [](Machine& m) { HelpViewer(m, Edition::Cga); });
    return 0;
}
