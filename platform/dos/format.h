// The formatted print: a pure function from a format string and items to text.
//   "#"  a digit position (right-aligned, blank-filled, rounded half away from zero)
//   "."  the decimal point inside a digit field ("##." prints the point alone)
//   "+"  at the start of a field: print the sign ("+" or "-") just before the digits
//   ","  inside a digit field, before its point: group the thousands; counts as a position
//   "&"  a whole text item
// Other characters print as they stand. A negative number without "+" takes
// one digit position for its "-". Items fill the fields in order; when the
// format runs out of fields it is used again from its start; when the items
// run out, the text stops at the next field. A number too wide for its field
// is printed whole with a leading "%". A text item in a digit field or a
// number in an "&" field throws ProgramError (a fault of the caller).
#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Numbers are passed as double or as single; a single is rounded from its own
// shortest decimal digits (0.35f prints as 0.4 with "#.#", as typed), a double
// from its own. Integers convert explicitly: Format("##", {double(month)}).
using FormatItem = std::variant<double, float, std::string>;

std::string Format(std::string_view format, const std::vector<FormatItem>& items);
