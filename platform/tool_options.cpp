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
    // Splits at the commas from left to right, parsing each piece whole. An empty piece is
    // refused, so "5,", ",5" and an empty text all give none.
    std::vector<double> numbers;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        double number = 0;
        // from_chars reports success on a valid prefix, so "5x" parses as 5 and only the pointer
        // check after it refuses the piece. It also reads "inf" and "nan", which is why the finite
        // check is there.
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

// "2.0" passes as well as "2", while "2.5" fails. Callers cast to int only after this check, so
// the cast loses nothing.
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

std::optional<std::string_view> OptionValue(std::string_view arg, std::string_view name) {
    // The size test comes first and keeps the index of '=' in range. A bare "--scale" gives none,
    // whereas "--scale=" gives an empty value. The result is a view into arg and lives no longer
    // than its characters.
    if (arg.size() < name.size() + 1 || arg.substr(0, name.size()) != name || arg[name.size()] != '=') return std::nullopt;
    return arg.substr(name.size() + 1);
}

// The first matching branch handles arg. A refusal returns before its field is set, so tool stays
// as it was; an option given twice keeps the later value.
Result<void> ParseToolOption(std::string_view arg, ToolOptions& tool) {
    // Compared whole, as this option takes no value: "--dst=1" falls through to the unknown
    // option.
    if (arg == "--dst") {
        tool.daylightSaving = true;
    } else if (const auto render = OptionValue(arg, "--render")) {
        if (render->empty()) return Refusal{"--render needs a file"};
        if (!IsPngName(*render))
            return Refusal{"--render: " + Quoted(*render) + " does not end in .png (the picture is a PNG)"};
        tool.render = std::filesystem::path(*render);
    } else if (const auto scale = OptionValue(arg, "--scale")) {
        const auto n = Numbers(*scale, 1);
        if (!n || !IsWholeBetween((*n)[0], 1, 8))
            return Refusal{"--scale: " + Quoted(*scale) + " is not a whole number from 1 to 8"};
        tool.scale = static_cast<int>((*n)[0]);
    } else if (const auto print = OptionValue(arg, "--print")) {
        if (*print == "almanac") tool.print = PrintedScreen::Almanac;
        else if (*print == "solunar") tool.print = PrintedScreen::Solunar;
        else return Refusal{"--print: " + Quoted(*print) + " is neither almanac nor solunar"};
    } else if (const auto month = OptionValue(arg, "--month")) {
        const auto n = Numbers(*month, 2);
        // The test of n must come first: only a present result is sure to hold both numbers.
        if (!n || !IsWholeBetween((*n)[0], 1, 12) || !IsWholeBetween((*n)[1], 0, 3000))
            return Refusal{"--month: " + Quoted(*month) +
                           " is not M,Y with a month from 1 to 12 and a year from 0 to 3000"};
        tool.month = {static_cast<int>((*n)[0]), static_cast<int>((*n)[1])};
    } else if (const auto position = OptionValue(arg, "--position")) {
        const auto n = Numbers(*position, 2);
        if (!n || !(std::fabs((*n)[0]) <= 90) || !(std::fabs((*n)[1]) < 181))
            return Refusal{"--position: " + Quoted(*position) +
                           " is not LAT,LON in decimal degrees (latitude -90 to 90, longitude up to 180 deg 59 min"
                           " either way, west positive)"};
        tool.position = {static_cast<float>((*n)[0]), static_cast<float>((*n)[1])};
    } else if (const auto zone = OptionValue(arg, "--zone")) {
        const auto n = Numbers(*zone, 1);
        // The zone is kept in single precision: what rounds to 24 there is zone 0.
        if (!n || !((*n)[0] >= 0 && static_cast<float>((*n)[0]) < 24))
            return Refusal{"--zone: " + Quoted(*zone) + " is not a number of hours west of Greenwich, 0 to under 24"};
        tool.zone = static_cast<float>((*n)[0]);
    } else {
        return Refusal{"unknown option " + Quoted(arg)};
    }
    return {};
}

// All the checks come before the first assignment, and later ones build on earlier ones.
Result<LaunchOptions> CombineToolOptions(const ToolOptions& tool, LaunchOptions options) {
    if (tool.render && tool.print) return Refusal{"--render and --print cannot be given together"};
    if (tool.scale && !tool.render) return Refusal{"--scale goes with --render"};
    // An absent print also compares unequal to Solunar, so this refuses --month without any
    // --print too.
    if (tool.month && tool.print != PrintedScreen::Solunar) return Refusal{"--month goes with --print=solunar"};
    // From here on a position implies a zone, which lets the place below read the zone without a
    // test of its own.
    if (tool.position.has_value() != tool.zone.has_value()) return Refusal{"--position and --zone go together"};
    if (tool.daylightSaving && !tool.position) return Refusal{"--dst goes with --position and --zone"};
    const bool toolRun = tool.render || tool.print;
    // A lone --zone or --dst was refused above, so testing the position covers all three.
    if (tool.position && !toolRun) return Refusal{"--position goes with --render or --print"};
    if (toolRun && options.script) return Refusal{"--render and --print run without --script"};
    // Only a display asked for explicitly conflicts; one that is merely the default is replaced
    // below.
    if (toolRun && options.displayGiven && options.display != DisplayKind::Headless)
        return Refusal{"--render and --print run only with --display=headless"};

    options.render = tool.render;
    options.renderScale = tool.scale.value_or(1);
    options.print = tool.print;
    options.printMonth = tool.month;
    if (tool.position)
        options.place = CommandLinePlace{tool.position->first, tool.position->second, *tool.zone, tool.daylightSaving};
    // The display is marked as given too, so that Headless stands as an explicit choice.
    if (toolRun) {
        options.display = DisplayKind::Headless;
        options.displayGiven = true;
    }
    return options;
}
