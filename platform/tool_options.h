// The options that make the programs command-line tools: --render, --scale,
// --print, --month, --position, --zone and --dst. Each value is checked on
// its own as it is read, then the combination once all are read.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/devices/result.h"
#include "platform/launch_options.h"

// What the tool options said, before they are checked together.
struct ToolOptions {
    std::optional<std::filesystem::path> render;
    std::optional<int> scale;
    std::optional<PrintedScreen> print;
    std::optional<std::pair<int, int>> month;
    std::optional<std::pair<float, float>> position;
    std::optional<float> zone;
    bool daylightSaving = false;
};

// The value of "--name=value" when arg starts with "--name=".
std::optional<std::string_view> OptionValue(std::string_view arg, std::string_view name);

// Reads arg, one of the tool options, into tool; refuses a bad value, naming
// the option, and an arg that is no tool option as an unknown option.
Result<void> ParseToolOption(std::string_view arg, ToolOptions& tool);

// The launch options with the tool options moved into them; refuses, naming
// the options, those that do not go together (or with --script or a display).
Result<LaunchOptions> CombineToolOptions(const ToolOptions& tool, LaunchOptions options);
