// The formatted print. Numbers are rounded on their shortest round-trip
// decimal digits, so the printed value is the one a user would read from them.
#include "platform/dos/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/devices/program_error.h"

namespace {

// Turns a format string and a list of items into text. Format walks the string from left to right:
// plain characters are copied, "&" takes a text item, and a digit field is parsed into a
// DigitField that FormatNumber then fills with one number. The number is rounded as a string of
// decimal digits in ScaledDigits, then split, grouped, signed and padded. Width() decides both the
// padding and whether the number is too wide. Nothing is kept between calls.
struct DigitField {
    bool plusSign = false;
    int integerPositions = 0;  // "#" and "," before the point
    bool grouping = false;
    bool point = false;
    int decimals = 0;
    int Width() const { return (plusSign ? 1 : 0) + integerPositions + (point ? 1 : 0) + decimals; }
};

// A "." or "+" opens a field only when a "#" follows, so the full stop in "Done." stays plain
// text. Looking past the end yields NUL, which matches nothing.
bool StartsDigitField(std::string_view format, size_t pos) {
    const auto at = [&](size_t i) { return i < format.size() ? format[i] : '\0'; };
    const char c = at(pos);
    if (c == '#') return true;
    if (c == '.') return at(pos + 1) == '#';
    if (c == '+') return at(pos + 1) == '#' || (at(pos + 1) == '.' && at(pos + 2) == '#');
    return false;
}

// Reads the digit field starting at pos and moves pos past it.
DigitField ReadDigitField(std::string_view format, size_t& pos) {
    // Called only where StartsDigitField said yes, so format[pos] exists and pos moves on by at
    // least one.
    DigitField field;
    if (format[pos] == '+') {
        field.plusSign = true;
        ++pos;
    }
    // A comma counts only after a first "#". "#,###" gives five positions with grouping, just what
    // "1,234" needs.
    while (pos < format.size() && (format[pos] == '#' || (format[pos] == ',' && field.integerPositions > 0))) {
        if (format[pos] == ',') field.grouping = true;
        ++field.integerPositions;
        ++pos;
    }
    if (pos < format.size() && format[pos] == '.') {
        field.point = true;
        ++pos;
        while (pos < format.size() && format[pos] == '#') {
            ++field.decimals;
            ++pos;
        }
    }
    return field;
}

// A finite value's magnitude rounded to `decimals` places, as a string of
// digits scaled by 10^decimals ("1234" with decimals 2 is 12.34).
template <typename T>
std::string ScaledDigits(T magnitude, int decimals) {
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back as the same T. So 0.35f
    // must arrive as a float: it gives "3.5e-01", while its value widened to double would give a
    // longer tail.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // Digit i of `digits` weighs 10^(exponent - i); keep those down to 10^-decimals.
    const long keep = static_cast<long>(exponent) + decimals + 1;
    // The leading digit is then at least two places below the last one kept, too small to round
    // up: 0.04 with no decimals has keep -1.
    if (keep < 0) return "0";
    // For 0.35f with one decimal the digits are "35", the exponent -1 and keep 1, so the dropped 5
    // turns "3" into "4". This must be read before the resize cuts that digit off.
    const bool roundUp = keep < static_cast<long>(digits.size()) && digits[keep] >= '5';
    digits.resize(static_cast<size_t>(keep), '0');
    if (roundUp) {
        // The carry runs left through nines: 9.99 with one decimal keeps "99", which becomes "00"
        // and then "100", meaning 10.0. With keep 0, as for 0.5 without decimals, the inserted "1"
        // is the whole result.
        long i = keep - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0) ++digits[i];
        else digits.insert(digits.begin(), '1');
    }
    const size_t firstNonZero = digits.find_first_not_of('0');
    return firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero);
}

std::string GroupThousands(const std::string& integerDigits) {
    std::string out;
    const size_t n = integerDigits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integerDigits[i];
    }
    return out;
}

template <typename T>
std::string FormatNumber(const DigitField& field, T value) {
    // Negative zero counts as not negative and prints without "-".
    const bool negative = std::signbit(value) && value != 0;
    const std::string sign = field.plusSign ? (negative ? "-" : "+") : (negative ? "-" : "");
    std::string body;
    if (!std::isfinite(value)) {
        body = sign + (std::isnan(value) ? "NaN" : "Inf");
    } else {
        std::string scaled = ScaledDigits(std::fabs(value), field.decimals);
        // Leading zeros leave at least one digit before the point: 0.05 with two decimals comes as
        // "5" and becomes "005", split into "0" and "05".
        if (scaled.size() < static_cast<size_t>(field.decimals) + 1)
            scaled.insert(0, static_cast<size_t>(field.decimals) + 1 - scaled.size(), '0');
        std::string integerPart = scaled.substr(0, scaled.size() - static_cast<size_t>(field.decimals));
        const std::string fraction = scaled.substr(integerPart.size());
        if (field.grouping) integerPart = GroupThousands(integerPart);
        const std::string tail = field.point ? "." + fraction : "";
        body = sign + integerPart + tail;
        // A lone leading zero gives way when the field has no room for it ("-.50").
        if (integerPart == "0" && (field.integerPositions == 0 || static_cast<int>(body.size()) > field.Width()))
            body = sign + tail;
    }
    const int width = field.Width();
    if (static_cast<int>(body.size()) > width) return "%" + body;
    return std::string(static_cast<size_t>(width) - body.size(), ' ') + body;
}

std::string FormatNumberItem(const DigitField& field, const FormatItem& item) {
    if (const double* d = std::get_if<double>(&item)) return FormatNumber(field, *d);
    if (const float* f = std::get_if<float>(&item)) return FormatNumber(field, *f);
    throw ProgramError("Format: text item \"" + std::get<std::string>(item) + "\" for a digit field");
}

}  // namespace

std::string Format(std::string_view format, const std::vector<FormatItem>& items) {
    std::string out;
    size_t next = 0;
    size_t pos = 0;
    bool formatHasField = false;
    while (true) {
        if (pos == format.size()) {
            if (next == items.size()) return out;
            // Without this check a format of plain text alone, or an empty one, would be restarted
            // forever with items still waiting.
            if (!formatHasField)
                throw ProgramError("Format: no field for the items in \"" + std::string(format) + "\"");
            pos = 0;
        }
        const bool textField = format[pos] == '&';
        if (!textField && !StartsDigitField(format, pos)) {
            out += format[pos++];
            continue;
        }
        formatHasField = true;
        // Plain text after the last filled field has been copied by now: "#;#" with the single
        // item 1 gives "1;".
        if (next == items.size()) return out;
        const FormatItem& item = items[next++];
        if (textField) {
            const std::string* text = std::get_if<std::string>(&item);
            if (!text) throw ProgramError("Format: number item for the text field \"&\"");
            out += *text;
            ++pos;
        } else {
            out += FormatNumberItem(ReadDigitField(format, pos), item);
        }
    }
}
