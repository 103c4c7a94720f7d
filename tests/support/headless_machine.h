// The machine the tests, fuzz targets and benchmarks run devices and screens
// on: no screen, a virtual clock that moves only while the program waits.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"

class HeadlessMachine : public Machine {
public:
    // files: where it reads and writes; clockSeconds: the virtual clock's
    // start (local time, seconds since 0001-01-01 as SecondsFromCivil counts
    // them); script: lines as in a scripted run of "script.txt" (keys, waits
    // and mouse come from it, and its end throws ScriptStop; an empty one
    // ends at the first wait); without one, nothing is typed.
    explicit HeadlessMachine(FileSystem files, double clockSeconds = 0,
                             std::optional<std::string_view> script = std::nullopt);
};

// The virtual clock's start for a local time "YYYY-MM-DDTHH:MM:SS"; throws
// std::invalid_argument when the text is not one.
double ClockSeconds(const std::string& localTime);
