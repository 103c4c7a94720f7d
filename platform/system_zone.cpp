// Finds the system's time zone by name, then its place and offsets in the
// tzdata files, reading nothing but those files (the process's own time zone
// is left as it is).
#include "platform/system_zone.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/devices/pc_clock.h"
#include "platform/tzif_offsets.h"

namespace fs = std::filesystem;

namespace {

// Larger than any zone's TZif file or tzdata table.
constexpr uintmax_t MaxFileBytes = 1 << 20;
// The standard offsets of the world's zones lie between these (Baker
// Island's UTC-12, the Line Islands' UTC+14).
constexpr double WestmostOffsetHours = -12, EastmostOffsetHours = 14;

// A regular file's bytes (links followed); none when it cannot be read.
std::optional<std::string> FileText(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > MaxFileBytes || error) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return std::nullopt;
    return text.str();
}

// A zone name as tzdata spells it ("America/Argentina/Buenos_Aires"): no
// empty, "." or ".." parts, nothing but letters, digits, "_", "-" and "+".
bool IsZoneName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '+' && c != '/') return false;
    return name.find("//") == std::string::npos && name.find("..") == std::string::npos;
}

// The zone's name in a path to its file ("/usr/share/zoneinfo/Europe/Berlin",
// "../usr/share/zoneinfo/posix/Europe/Berlin"), or a name as it stands.
std::string NameInPath(std::string path) {
    const std::string_view marker = "zoneinfo/";
    if (const size_t at = path.rfind(marker); at != std::string::npos) path.erase(0, at + marker.size());
    else if (!path.empty() && path.front() == '/') return {};
    for (const std::string_view prefix : {"posix/", "right/"})
        if (path.starts_with(prefix)) path.erase(0, prefix.size());
    return path;
}

std::string ZoneName(const fs::path& root, const std::optional<std::string>& tz) {
    if (tz) return NameInPath(tz->starts_with(':') ? tz->substr(1) : *tz);
    std::error_code error;
    const fs::path link = root / "etc" / "localtime";
    if (fs::is_symlink(fs::symlink_status(link, error))) return NameInPath(fs::read_symlink(link, error).string());
    std::istringstream named(FileText(root / "etc" / "timezone").value_or(""));
    std::string name;
    named >> name;
    return name;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// ISO 6709 degrees of "+DDMM", "+DDMMSS", "-DDDMM" or "-DDDMMSS", at most
// maxDegrees either way.
std::optional<double> Iso6709Degrees(std::string_view text, size_t degreeDigits, double maxDegrees) {
    if (text.size() != 1 + degreeDigits + 2 && text.size() != 1 + degreeDigits + 4) return std::nullopt;
    if (text[0] != '+' && text[0] != '-') return std::nullopt;
    double value = 0, unit = 1;
    size_t at = 1;
    for (const size_t digits : {degreeDigits, size_t{2}, size_t{2}}) {
        if (at == text.size()) break;
        int part = 0;
        for (size_t i = at; i < at + digits; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
            part = part * 10 + (text[i] - '0');
        }
        if (unit > 1 && part > 59) return std::nullopt;
        value += part / unit;
        unit *= 60;
        at += digits;
    }
    if (value > maxDegrees) return std::nullopt;
    return text[0] == '-' ? -value : value;
}

struct Position {
    double latitudeDeg, longitudeEastDeg;
};

// The coordinates of the zone's line in a zone table (country codes,
// coordinates, name, comments; "#" begins a comment).
std::optional<Position> PositionInTable(const fs::path& table, const std::string& name) {
    std::istringstream lines(FileText(table).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> fields = Fields(line);
        if (line.starts_with('#') || fields.size() < 3 || fields[2] != name) continue;
        const std::string& coordinates = fields[1];
        const size_t split = coordinates.find_first_of("+-", 1);
        if (split == std::string::npos) return std::nullopt;
        const std::optional<double> latitude = Iso6709Degrees(std::string_view(coordinates).substr(0, split), 2, 90);
        const std::optional<double> longitude = Iso6709Degrees(std::string_view(coordinates).substr(split), 3, 180);
        if (!latitude || !longitude) return std::nullopt;
        return Position{*latitude, *longitude};
    }
    return std::nullopt;
}

// The zone an old name links to, from tzdata.zi's "L TARGET NAME" lines
// ("L Asia/Kolkata Asia/Calcutta"); the name itself when it is no link.
std::string LinkTarget(const fs::path& zoneinfo, const std::string& name) {
    std::istringstream lines(FileText(zoneinfo / "tzdata.zi").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, target, link;
        if (words >> kind >> target >> link && kind == "L" && link == name) return target;
    }
    return name;
}

std::optional<Position> ZonePosition(const fs::path& zoneinfo, const std::string& name) {
    for (const std::string& zone : {name, LinkTarget(zoneinfo, name)})
        for (const char* table : {"zone1970.tab", "zone.tab"})
            if (std::optional<Position> found = PositionInTable(zoneinfo / table, zone)) return found;
    return std::nullopt;
}

}  // namespace

std::optional<CommandLinePlace> SystemZonePlace(const fs::path& root, const std::optional<std::string>& tz,
                                                double localOffsetSeconds) {
    const std::string name = ZoneName(root, tz);
    if (!IsZoneName(name)) return std::nullopt;
    const fs::path zoneinfo = root / "usr" / "share" / "zoneinfo";
    const std::optional<Position> position = ZonePosition(zoneinfo, name);
    const std::optional<std::string> tzif = FileText(zoneinfo / name);
    const std::optional<ZoneRuleOffsets> rule = tzif ? TzifRuleOffsets(*tzif) : std::nullopt;
    if (!position || !rule) return std::nullopt;
    // Where daylight time is the smaller offset (Europe/Dublin's winter
    // time), it is the standard time of the programs.
    const double standardHours = std::fmin(rule->standardHours, rule->daylightHours);
    if (standardHours < WestmostOffsetHours || standardHours > EastmostOffsetHours) return std::nullopt;
    CommandLinePlace place;
    place.latitude = static_cast<float>(position->latitudeDeg);
    place.longitude = static_cast<float>(-position->longitudeEastDeg);
    place.zone = static_cast<float>(std::fmod(24 - standardHours, 24));
    place.daylightSaving = rule->daylightHours != rule->standardHours &&
                           std::fabs(localOffsetSeconds - (standardHours + 1) * 3600) < 1;
    return place;
}

std::optional<CommandLinePlace> MachineZonePlace() {
    const char* tz = std::getenv("TZ");
    return SystemZonePlace("/", tz ? std::optional<std::string>(tz) : std::nullopt,
                           MachineSystemTime()->LocalOffsetSeconds());
}
