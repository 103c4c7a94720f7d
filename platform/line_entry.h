// Line entry: a prompt printed exactly, then a line typed with echo and
// backspace, ended by Enter, split at commas
// into the fields asked for. Numbers become singles; texts are taken as typed
// without the blanks around them, and can hold neither a comma nor a double
// quote. A line of the wrong shape (another number of fields, a field that is
// not a number where one belongs, a number beyond the range of a single) is
// refused with the one-line message "?Redo from start" and asked again.
// A line holds at most MaxEntryLength characters; further keys beep.
// Escape erases a line with typed text; on an empty line it leaves the
// entry, and the form that asked goes back to where it came from.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/dos/number_text.h"  // NumericValue, ParseSingleField

class Machine;

enum class Field {
    Number,
    Text
};
using EntryItem = std::variant<float, std::string>;

constexpr size_t MaxEntryLength = 255;
inline constexpr std::string_view RedoMessage = "?Redo from start";

// The fields of one typed line, or nothing when the line has the wrong shape.
std::optional<std::vector<EntryItem>> SplitEntryLine(std::string_view line, const std::vector<Field>& fields);

// The fields of the line typed, or nothing when the user left with Escape.
std::optional<std::vector<EntryItem>> EnterLine(Machine& machine, std::string_view prompt, const std::vector<Field>& fields);
// Convenience forms for the common shapes.
std::optional<std::vector<float>> EnterNumbers(Machine& machine, std::string_view prompt, int count);
std::optional<std::string> EnterText(Machine& machine, std::string_view prompt);
