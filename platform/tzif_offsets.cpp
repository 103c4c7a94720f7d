// Reads the standard and daylight offsets of a time zone from the POSIX TZ
// string at the end of its TZif file; the transitions before it are not read.
#include "platform/tzif_offsets.h"

#include <cctype>

namespace {

constexpr double MaxOffsetHours = 25;  // POSIX allows 24:59:59 either way

// A zone abbreviation: three or more letters, or "<...>" of letters, digits, + and -.
bool SkipName(std::string_view& text) {
    size_t length = 0;
    if (!text.empty() && text[0] == '<') {
        const size_t close = text.find('>');
        if (close == std::string_view::npos || close < 4) return false;
        for (size_t i = 1; i < close; ++i)
            if (!std::isalnum(static_cast<unsigned char>(text[i])) && text[i] != '+' && text[i] != '-') return false;
        length = close + 1;
    } else {
        while (length < text.size() && std::isalpha(static_cast<unsigned char>(text[length]))) ++length;
        if (length < 3) return false;
    }
    text.remove_prefix(length);
    return true;
}

// Up to two digits of a field of hh[:mm[:ss]].
std::optional<int> Digits(std::string_view& text) {
    size_t length = 0;
    int value = 0;
    while (length < 2 && length < text.size() && std::isdigit(static_cast<unsigned char>(text[length])))
        value = value * 10 + (text[length++] - '0');
    if (length == 0) return std::nullopt;
    text.remove_prefix(length);
    return value;
}

// [+|-]hh[:mm[:ss]] as POSIX writes it: hours west of Greenwich.
std::optional<double> WestHours(std::string_view& text) {
    double sign = 1;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0] == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    const std::optional<int> hours = Digits(text);
    if (!hours) return std::nullopt;
    double value = *hours;
    for (const double unit : {60.0, 3600.0}) {
        if (text.empty() || text[0] != ':') break;
        text.remove_prefix(1);
        const std::optional<int> part = Digits(text);
        if (!part || *part > 59) return std::nullopt;
        value += *part / unit;
    }
    if (value > MaxOffsetHours) return std::nullopt;
    return sign * value;
}

}  // namespace

std::optional<ZoneRuleOffsets> PosixRuleOffsets(std::string_view rule) {
    if (!SkipName(rule)) return std::nullopt;
    const std::optional<double> standardWest = WestHours(rule);
    if (!standardWest) return std::nullopt;
    ZoneRuleOffsets offsets{-*standardWest, -*standardWest};
    if (rule.empty()) return offsets;
    if (!SkipName(rule)) return std::nullopt;
    offsets.daylightHours = offsets.standardHours + 1;
    if (!rule.empty() && rule[0] != ',') {
        const std::optional<double> daylightWest = WestHours(rule);
        if (!daylightWest) return std::nullopt;
        offsets.daylightHours = -*daylightWest;
    }
    // The dates of the change (",M3.5.0,M10.5.0/3") are not needed here.
    if (!rule.empty() && rule[0] != ',') return std::nullopt;
    return offsets;
}

std::optional<ZoneRuleOffsets> TzifRuleOffsets(std::string_view bytes) {
    if (bytes.size() < 46 || bytes.substr(0, 4) != "TZif" || bytes[4] < '2' || bytes.back() != '\n')
        return std::nullopt;
    // The footer is a newline, the rule (which holds none), a newline.
    const size_t start = bytes.rfind('\n', bytes.size() - 2);
    if (start == std::string_view::npos || start < 44) return std::nullopt;
    return PosixRuleOffsets(bytes.substr(start + 1, bytes.size() - start - 2));
}
