// The headless test machine.
#include "support/headless_machine.h"

#include <memory>
#include <stdexcept>

#include "platform/displays/displays.h"
#include "platform/script_runner.h"

namespace {

// Builds a machine without a screen from a file system, a virtual clock start and an optional
// script, and turns a local time text into such a clock start.
std::unique_ptr<ScriptRunner> ScriptOf(std::optional<std::string_view> script) {
    // An empty text still gets a runner; only a missing script gives null.
    if (!script) return nullptr;
    return std::make_unique<ScriptRunner>("script.txt", *script);
}

}  // namespace

HeadlessMachine::HeadlessMachine(FileSystem files, double clockSeconds, std::optional<std::string_view> script)
    : Machine(CreateHeadlessDisplay(), PcClock(PcClock::Source::Virtual, clockSeconds), std::move(files),
              ScriptOf(script)) {}

double ClockSeconds(const std::string& localTime) {
    const std::optional<double> seconds = ParseClockStart(localTime);
    if (!seconds) throw std::invalid_argument("not a clock start: " + localTime);
    return *seconds;
}
