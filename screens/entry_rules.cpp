// The acceptance rules of the date, time, position, zone and daylight forms.
#include "screens/entry_rules.h"

#include <cmath>

#include "platform/number_text.h"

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

std::optional<std::string_view> LatitudeRefusal(Edition edition, float degrees, float minutes) {
    if (edition == Edition::Vga) {
        if (!(degrees < 80))
            return "          INVALID ENTRY - NORTHERN LATITUDE MUST BE LESS THAN +80 DEG";
        if (!(degrees > -70))
            return "          INVALID ENTRY - SOUTHERN LATITUDE MUST BE LESS THAN -70 DEG";
    } else {
        if (!(degrees <= 80))
            return "            INVALID ENTRY - NORTHERN LATITUDE MUST NOT EXCEED +80 DEG";
        if (!(degrees >= -70))
            return "            INVALID ENTRY - SOUTHERN LATITUDE MUST NOT EXCEED -70 DEG";
    }
    if (!(minutes <= 59)) return "                   INVALID ENTRY - MINUTES MUST NOT EXCEED 59";
    return std::nullopt;
}

std::optional<std::string_view> LongitudeRefusal(float degrees, float minutes) {
    if (!(std::fabs(degrees) <= 180))
        return "       INVALID ENTRY - LONGITUDE MAGNITUDE MUST NOT EXCEED 180 DEGREES";
    if (!(minutes <= 59)) return "                    INVALID ENTRY - MINUTES MUST NOT EXCEED 59";
    return std::nullopt;
}

std::optional<float> ZoneOfText(std::string_view text) {
    if (text == "0") return 0.0f;
    const float value = NumericValue(text);
    if (value > 0 && value < 24) return value;
    return std::nullopt;
}

bool IsDaylightAnswer(std::string_view text) { return text == "D" || text == "d"; }
