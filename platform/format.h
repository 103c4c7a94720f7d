// The formatted print: a pure function from a format string and items to text.
//   "#"  a digit position (right-aligned, blank-filled, rounded)
//   "."  the decimal point inside a digit field
//   "+"  at the start of a field: print the sign ("+" or "-")
//   ","  inside a digit field: group the thousands
//   "&"  a whole text item
// Other characters print as they stand. Items fill the fields in order; when
// the format runs out of fields it is used again from its start. A number too
// wide for its field is printed whole with a leading "%".
#pragma once
#include <vector>
#include <string>
#include <string_view>
#include <variant>

using FormatItem = std::variant<double, std::string>;

// Numbers are passed as double: Format("##", {double(month)}).
std::string Format(std::string_view format, const std::vector<FormatItem>& items);
