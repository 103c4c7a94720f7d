// The offsets of a time zone's present rule, from the footer of its TZif file
// (version 2 and later end with the POSIX TZ string of the rule in force
// after the last transition, such as "CET-1CEST,M3.5.0,M10.5.0/3").
#pragma once
#include <optional>
#include <string_view>

struct ZoneRuleOffsets {
    double standardHours = 0;  // standard time minus UTC, east positive
    double daylightHours = 0;  // daylight-saving time minus UTC; standardHours where the rule has none
};

// The rule of a POSIX TZ string; none when it is not one. POSIX counts
// offsets west positive ("IST-5:30" is UTC+5:30); daylight time without an
// offset of its own is one hour ahead of standard time.
std::optional<ZoneRuleOffsets> PosixRuleOffsets(std::string_view rule);
// The footer's rule of a TZif file's bytes; none for a file that is not
// TZif version 2 or later or whose footer is not a rule.
std::optional<ZoneRuleOffsets> TzifRuleOffsets(std::string_view bytes);
