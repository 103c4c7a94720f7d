// Numbers written as text, the way the PC reads them from the keyboard and
// from files: an optional sign, digits with an optional decimal point, and an
// optional exponent ("E" or "D", as the PC's files write doubles). Nothing
// else is a number: "nan", "inf", "--5" and hexadecimal are not.
#pragma once
#include <optional>
#include <string_view>

// The length of the longest number syntax at the start of text (0 if none).
size_t NumberSyntaxLength(std::string_view text);

// A whole field (blanks around allowed) as a double or as a single. Empty when
// the field is not exactly one number, or when its value lies beyond the range
// of the type (values too small for it become 0).
std::optional<double> ParseDoubleField(std::string_view text);
std::optional<float> ParseSingleField(std::string_view text);

// The number a text begins with, 0 if none ("12abc" -> 12, "x" -> 0, "  5 west"
// -> 5). Leading blanks are skipped. Values beyond the range of a single give 0.
float NumericValue(std::string_view text);
