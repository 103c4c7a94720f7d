// Line entry: a prompt printed exactly, then a line typed with echo and
// backspace, ended by Enter, split at commas into the fields asked for.
// Numbers become singles, texts stay as typed (a text cannot hold a comma).
// A line of the wrong shape is refused with a one-line message and asked again.
#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Machine;

enum class Field { Number, Text };
using EntryItem = std::variant<float, std::string>;

std::vector<EntryItem> EnterLine(Machine& machine, std::string_view prompt, const std::vector<Field>& fields);
// Convenience forms for the common shapes.
std::vector<float> EnterNumbers(Machine& machine, std::string_view prompt, int count);
std::string EnterText(Machine& machine, std::string_view prompt);

// The number a text begins with, 0 if none ("12abc" -> 12, "x" -> 0). Values
// beyond the range of a single, "nan" and "inf" give 0 (never a crash).
float NumericValue(std::string_view text);
// Whether a whole field (blanks around allowed) is a number; sets value.
bool ParseNumberField(std::string_view text, float& value);
