// Splitting a typed line into the fields of a line entry.
#include "platform/line_entry.h"

namespace {

// Blank text returns early, since the length below is worked out from two positions that must
// exist.
std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// Every comma separates, even one between quotes, so "5,,x" gives three parts and an empty line
// gives one empty part. The result is all or nothing: one bad part refuses the line.
std::optional<std::vector<EntryItem>> SplitEntryLine(std::string_view line, const std::vector<Field>& fields) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = line.find(',', start);
        parts.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() != fields.size()) return std::nullopt;
    std::vector<EntryItem> items;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] == Field::Number) {
            // The part goes in untrimmed because ParseSingleField trims blanks itself; an empty
            // part is no number and refuses the line.
            const std::optional<float> value = ParseSingleField(parts[i]);
            if (!value) return std::nullopt;
            items.emplace_back(*value);
        } else {
            const std::string_view text = TrimBlanks(parts[i]);
            if (text.find('"') != std::string_view::npos) return std::nullopt;
            items.emplace_back(std::string(text));
        }
    }
    return items;
}
