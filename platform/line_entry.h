// Line entry: a prompt printed exactly, then a line typed with echo and
// backspace, ended by Enter, split at commas into the fields asked for.
// Numbers become singles, texts stay as typed (a text cannot hold a comma).
// A line of the wrong shape is refused with a one-line message and asked again.
#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/number_text.h"  // NumericValue, ParseNumberField

class Machine;

enum class Field { Number, Text };
using EntryItem = std::variant<float, std::string>;

std::vector<EntryItem> EnterLine(Machine& machine, std::string_view prompt, const std::vector<Field>& fields);
// Convenience forms for the common shapes.
std::vector<float> EnterNumbers(Machine& machine, std::string_view prompt, int count);
std::string EnterText(Machine& machine, std::string_view prompt);
