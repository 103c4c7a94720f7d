// The headless script reader: any file either parses into actions or names
// its first bad line.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const ParsedScript script = ParseScript("fuzz.txt", content);
    if (script.HasValue()) {
        for (const ScriptAction& action : script.Value())
            if (action.kind == ScriptAction::Kind::Wait && !(action.seconds >= 0)) std::abort();
    } else if (script.Reason().rfind("fuzz.txt: line ", 0) != 0) {
        std::abort();
    }
    return 0;
}
