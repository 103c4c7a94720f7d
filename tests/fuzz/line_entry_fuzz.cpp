// A typed line split into the fields of a form (SplitEntryLine), and the
// number readers of typed text: NumericValue and ParseSingleField. Input:
// one byte whose bits give the form's fields (count in the low three bits,
// kinds above), then the line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/line_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::vector<Field> fields;
    for (int i = 0; i < (data[0] & 7); ++i) fields.push_back((data[0] >> (3 + i % 5)) & 1 ? Field::Text : Field::Number);
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

    if (const auto items = SplitEntryLine(line, fields)) {
        if (items->size() != fields.size()) std::abort();
        for (size_t i = 0; i < fields.size(); ++i) {
            const auto* number = std::get_if<float>(&(*items)[i]);
            if ((fields[i] == Field::Number) != (number != nullptr)) std::abort();
            if (number && !std::isfinite(*number)) std::abort();
            if (const auto* text = std::get_if<std::string>(&(*items)[i]);
                text && (text->find(',') != std::string::npos || text->find('"') != std::string::npos))
                std::abort();
        }
    }
    const float leading = NumericValue(line);
    if (!std::isfinite(leading)) std::abort();
    if (const std::optional<float> whole = ParseSingleField(line)) {
        // A whole number field is also the number the text begins with.
        if (!std::isfinite(*whole) || *whole != leading) std::abort();
    }
    return 0;
}
