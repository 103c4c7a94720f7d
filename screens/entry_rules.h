// What the entry forms accept: the date, the time of day, latitude and
// longitude, the time zone and the daylight-saving answer. Pure functions,
// so the rules are tested without a screen.
#pragma once
#include <optional>
#include <string_view>

#include "core/program_state.h"
#include "platform/devices/result.h"

// Hours from 0 up to 24 (fractions allowed: 23.5,0 is 23:30; 24 is refused)
// and minutes 0 to 59.
bool IsValidTime(float hours, float minutes);

// Year 0 to 3000, month 0 to 12, day from 0 to the month's limit: 31, 30, or
// 29 for February in every year. Month 0 and fractional months take 31, so no
// day can push the date beyond the calendar's range.
bool IsValidDate(float month, float day, float year);

// Whether a latitude (minutes already made positive) is accepted, with the
// form's refusal message as the reason when not. The VGA map ends short of
// 80 N and 70 S; the CGA edition accepts the limits themselves.
Result<void> CheckLatitude(Edition edition, float degrees, float minutes);
// The same for a longitude: degrees up to 180 either way, minutes up to 59.
Result<void> CheckLongitude(float degrees, float minutes);

// The zone of a typed text: exactly "0", or a text whose numeric value lies
// strictly between 0 and 24 ("5 west" is 5). Nothing when refused.
std::optional<float> ZoneOfText(std::string_view text);
// Whether the standard/daylight answer selects daylight-saving time.
bool IsDaylightAnswer(std::string_view text);
