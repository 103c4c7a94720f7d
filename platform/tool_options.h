// The options that make the programs command-line tools: --render, --scale,
// --print, --month, --position, --zone and --dst. Each value is checked on
// its own as it is read, then the combination once all are read.
#pragma once
#include <optional>
#include <string>
#include <string_view>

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
bool OptionValue(std::string_view arg, std::string_view name, std::string_view& value);

// True when arg is one of the tool options; problem is then empty or says
// what is wrong with its value, naming the option.
bool ParseToolOption(std::string_view arg, ToolOptions& tool, std::string& problem);

// Moves the tool options into options; returns the problem, naming the
// options, when they do not go together (or with --script or a display).
std::string CombineToolOptions(const ToolOptions& tool, LaunchOptions& options);
