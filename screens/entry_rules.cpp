// The acceptance rules of the date, time, position, zone and daylight forms.
#include "screens/entry_rules.h"

#include "core/entry_limits.h"
#include "platform/dos/number_text.h"

bool IsValidTime(float hours, float minutes) {
    // Any hour of the day from 0:00 to the end of hour 23 (23.5 is 23:30).
    return hours >= 0 && hours < 24 && minutes >= 0 && minutes <= 59;
}

namespace {

float DayLimit(float month) {
    if (month == 2) return 29;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    return 31;  // the long months, month 0 and fractional months
}

}  // namespace

bool IsValidDate(float month, float day, float year) {
    // Written as ranges so that a NaN fails every test.
    return year >= 0 && year <= 3000 && month >= 0 && month <= 12 && day >= 0 && day <= DayLimit(month);
}

Result<void> CheckLatitude(Edition edition, float degrees, float minutes) {
    if (!IsAcceptedLatitudeDegrees(edition, degrees)) {
        const bool north = !(degrees < 0);
        if (edition == Edition::Vga)
            return Refusal{north ? "          INVALID ENTRY - NORTHERN LATITUDE MUST BE LESS THAN +80 DEG"
                                 : "          INVALID ENTRY - SOUTHERN LATITUDE MUST BE LESS THAN -70 DEG"};
        return Refusal{north ? "            INVALID ENTRY - NORTHERN LATITUDE MUST NOT EXCEED +80 DEG"
                             : "            INVALID ENTRY - SOUTHERN LATITUDE MUST NOT EXCEED -70 DEG"};
    }
    if (!IsAcceptedMinutes(minutes)) return Refusal{"                   INVALID ENTRY - MINUTES MUST NOT EXCEED 59"};
    return {};
}

Result<void> CheckLongitude(float degrees, float minutes) {
    if (!IsAcceptedLongitudeDegrees(degrees))
        return Refusal{"       INVALID ENTRY - LONGITUDE MAGNITUDE MUST NOT EXCEED 180 DEGREES"};
    if (!IsAcceptedMinutes(minutes)) return Refusal{"                    INVALID ENTRY - MINUTES MUST NOT EXCEED 59"};
    return {};
}

std::optional<float> ZoneOfText(std::string_view text) {
    if (text == "0") return 0.0f;
    const float value = NumericValue(text);
    if (value > 0 && IsAcceptedZone(value)) return value;
    return std::nullopt;
}

bool IsDaylightAnswer(std::string_view text) { return text == "D" || text == "d"; }
