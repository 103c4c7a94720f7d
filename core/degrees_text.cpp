// Signed degrees that keep a typed "-0".
#include "core/degrees_text.h"

#include "platform/dos/format.h"

// Formats degrees through the given field, except a typed minus zero: "+##" then gives one blank
// and "-0".
std::string SignedDegreesText(std::string_view field, const TypedAngle& angle) {
    if (angle.negativeZero && angle.degrees == 0) return std::string(field.size() - 2, ' ') + "-0";
    return Format(field, {double(angle.degrees)});
}
