// Number syntax of keyboard entry and files, parsed without locale and
// without undefined behaviour for any input.
#include "platform/dos/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The number syntax as from_chars reads it: no leading "+", exponent "e".
// Most numbers are already so and are read where they stand.
bool IsOtherExponentMark(char c) { return c == 'E' || c == 'D' || c == 'd'; }

std::string_view Normalised(std::string_view number, std::string& rewritten) {
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    if (std::none_of(number.begin(), number.end(), IsOtherExponentMark)) return number;
    rewritten.assign(number);
    for (char& c : rewritten)
        if (IsOtherExponentMark(c)) c = 'e';
    return rewritten;
}

// The power of ten of a number's leading digit (1234 -> 3, 0.05 -> -2, 2e40 -> 40),
// saturated far beyond any floating range; used only to tell overflow from underflow.
long DecimalMagnitude(std::string_view number) {
    long magnitude = 0;
    bool seenPoint = false, seenNonZero = false;
    size_t i = 0;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        const char c = number[i];
        if (c == '.') seenPoint = true;
        else if (!IsDigit(c)) continue;
        else if (!seenNonZero && c == '0') {
            if (seenPoint) --magnitude;
        } else if (!seenNonZero) {
            seenNonZero = true;
            if (seenPoint) --magnitude;
        } else if (!seenPoint) ++magnitude;
    }
    long exponent = 0, sign = 1;
    for (++i; i < number.size(); ++i) {
        if (number[i] == '-') sign = -1;
        else if (IsDigit(number[i]) && exponent < 100000) exponent = exponent * 10 + (number[i] - '0');
    }
    return magnitude + sign * exponent;
}

// The powers of ten that T holds exactly, 10^0 up.
template <typename T>
constexpr auto ExactPowersOfTen() {
    std::array<T, std::is_same_v<T, float> ? 11 : 23> powers{};
    T power = 1;
    for (T& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}

// A plain decimal of few digits ("-172.188", as the data files are full
// of), worked out without the general parser: its digits as a whole number
// and a power of ten, both exact in T, give the correctly rounded value in
// one division, the very value from_chars gives. Empty for anything else.
template <typename T>
std::optional<T> ParseShortDecimal(std::string_view number) {
    static constexpr auto powers = ExactPowersOfTen<T>();
    constexpr uint64_t LargestExactWhole = uint64_t{1} << std::numeric_limits<T>::digits;
    constexpr size_t MostChars = 17;  // a sign, a point and 15 digits: far within 64 bits
    if (number.size() > MostChars) return std::nullopt;
    const char* c = number.data();
    const char* const end = c + number.size();
    const bool negative = c != end && *c == '-';
    if (c != end && (*c == '-' || *c == '+')) ++c;
    const char* const first = c;
    uint64_t whole = 0;
    while (c != end && IsDigit(*c)) whole = whole * 10 + static_cast<uint64_t>(*c++ - '0');
    size_t digits = static_cast<size_t>(c - first), fractionDigits = 0;
    if (c != end && *c == '.') {
        const char* const fraction = ++c;
        while (c != end && IsDigit(*c)) whole = whole * 10 + static_cast<uint64_t>(*c++ - '0');
        fractionDigits = static_cast<size_t>(c - fraction);
        digits += fractionDigits;
    }
    if (c != end || digits == 0 || whole > LargestExactWhole || fractionDigits >= powers.size()) return std::nullopt;
    const T value = static_cast<T>(whole) / powers[fractionDigits];
    return negative ? -value : value;
}

// Any number of the syntax, through from_chars.
template <typename T>
std::optional<T> ParseAnyDecimal(std::string_view number) {
    std::string rewritten;
    const std::string_view text = Normalised(number, rewritten);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return std::nullopt;
    // Too large is refused; too small to hold is 0.
    if (ec == std::errc::result_out_of_range) {
        if (DecimalMagnitude(text) >= 0) return std::nullopt;
        return T(0);
    }
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A number of the syntax, the short ones the quick way.
template <typename T>
std::optional<T> ParseExact(std::string_view number) {
    if (const std::optional<T> quick = ParseShortDecimal<T>(number)) return quick;
    return ParseAnyDecimal<T>(number);
}

template <typename T>
std::optional<T> ParseField(std::string_view text) {
    text = TrimBlanks(text);
    // A short decimal is a whole number field by itself.
    if (const std::optional<T> quick = ParseShortDecimal<T>(text)) return quick;
    if (text.empty() || NumberSyntaxLength(text) != text.size()) return std::nullopt;
    return ParseAnyDecimal<T>(text);
}

}  // namespace

size_t NumberSyntaxLength(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    // An exponent counts only when it is complete ("1e" is the number 1).
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const size_t expStart = j;
        while (j < text.size() && IsDigit(text[j])) ++j;
        if (j > expStart) i = j;
    }
    return i;
}

std::optional<double> ParseDoubleField(std::string_view text) { return ParseField<double>(text); }
std::optional<float> ParseSingleField(std::string_view text) { return ParseField<float>(text); }

float NumericValue(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    const size_t length = NumberSyntaxLength(text);
    if (length == 0) return 0;
    return ParseExact<float>(text.substr(0, length)).value_or(0.0f);
}
