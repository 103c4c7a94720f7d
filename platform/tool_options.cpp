// The command-line tool options: a picture of the map, the text of the
// almanac or solunar screen, and a place given on the command line.
#include "platform/tool_options.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/dos/upper_case.h"

namespace {

// The comma-separated decimal numbers of text, exactly count of them.
std::optional<std::vector<double>> Numbers(std::string_view text, size_t count) {
    std::vector<double> numbers;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        double number = 0;
        const auto result = std::from_chars(item.data(), item.data() + item.size(), number);
        if (item.empty() || result.ec != std::errc() || result.ptr != item.data() + item.size() || !std::isfinite(number))
            return std::nullopt;
        numbers.push_back(number);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

bool IsWholeBetween(double value, double low, double high) {
    return value >= low && value <= high && value == std::floor(value);
}

std::string Quoted(std::string_view value) {
    std::string quoted(1, '"');
    quoted.append(value);
    quoted.push_back('"');
    return quoted;
}

// A file name ending in ".png", in either case, after a name of its own.
bool IsPngName(std::string_view value) { return UpperCase(std::filesystem::path(value).extension().string()) == ".PNG"; }

}  // namespace

bool OptionValue(std::string_view arg, std::string_view name, std::string_view& value) {
    if (arg.size() < name.size() + 1 || arg.substr(0, name.size()) != name || arg[name.size()] != '=') return false;
    value = arg.substr(name.size() + 1);
    return true;
}

bool ParseToolOption(std::string_view arg, ToolOptions& tool, std::string& problem) {
    std::string_view value;
    if (arg == "--dst") {
        tool.daylightSaving = true;
    } else if (OptionValue(arg, "--render", value)) {
        if (value.empty()) problem = "--render needs a file";
        else if (!IsPngName(value)) problem = "--render: " + Quoted(value) + " does not end in .png (the picture is a PNG)";
        else tool.render = std::filesystem::path(value);
    } else if (OptionValue(arg, "--scale", value)) {
        const auto n = Numbers(value, 1);
        if (!n || !IsWholeBetween((*n)[0], 1, 8)) problem = "--scale: " + Quoted(value) + " is not a whole number from 1 to 8";
        else tool.scale = static_cast<int>((*n)[0]);
    } else if (OptionValue(arg, "--print", value)) {
        if (value == "almanac") tool.print = PrintedScreen::Almanac;
        else if (value == "solunar") tool.print = PrintedScreen::Solunar;
        else problem = "--print: " + Quoted(value) + " is neither almanac nor solunar";
    } else if (OptionValue(arg, "--month", value)) {
        const auto n = Numbers(value, 2);
        if (!n || !IsWholeBetween((*n)[0], 1, 12) || !IsWholeBetween((*n)[1], 0, 3000))
            problem = "--month: " + Quoted(value) + " is not M,Y with a month from 1 to 12 and a year from 0 to 3000";
        else tool.month = {static_cast<int>((*n)[0]), static_cast<int>((*n)[1])};
    } else if (OptionValue(arg, "--position", value)) {
        const auto n = Numbers(value, 2);
        if (!n || !(std::fabs((*n)[0]) <= 90) || !(std::fabs((*n)[1]) < 181))
            problem = "--position: " + Quoted(value) +
                      " is not LAT,LON in decimal degrees (latitude -90 to 90, longitude up to 180 deg 59 min"
                      " either way, west positive)";
        else tool.position = {static_cast<float>((*n)[0]), static_cast<float>((*n)[1])};
    } else if (OptionValue(arg, "--zone", value)) {
        const auto n = Numbers(value, 1);
        // The zone is kept in single precision: what rounds to 24 there is zone 0.
        if (!n || !((*n)[0] >= 0 && static_cast<float>((*n)[0]) < 24))
            problem = "--zone: " + Quoted(value) + " is not a number of hours west of Greenwich, 0 to under 24";
        else tool.zone = static_cast<float>((*n)[0]);
    } else {
        return false;
    }
    return true;
}

std::string CombineToolOptions(const ToolOptions& tool, LaunchOptions& options) {
    if (tool.render && tool.print) return "--render and --print cannot be given together";
    if (tool.scale && !tool.render) return "--scale goes with --render";
    if (tool.month && tool.print != PrintedScreen::Solunar) return "--month goes with --print=solunar";
    if (tool.position.has_value() != tool.zone.has_value()) return "--position and --zone go together";
    if (tool.daylightSaving && !tool.position) return "--dst goes with --position and --zone";
    const bool toolRun = tool.render || tool.print;
    if (tool.position && !toolRun) return "--position goes with --render or --print";
    if (toolRun && options.script) return "--render and --print run without --script";
    if (toolRun && options.displayGiven && options.display != DisplayKind::Headless)
        return "--render and --print run only with --display=headless";

    options.render = tool.render;
    options.renderScale = tool.scale.value_or(1);
    options.print = tool.print;
    options.printMonth = tool.month;
    if (tool.position)
        options.place = CommandLinePlace{tool.position->first, tool.position->second, *tool.zone, tool.daylightSaving};
    if (toolRun) {
        options.display = DisplayKind::Headless;
        options.displayGiven = true;
    }
    return {};
}
