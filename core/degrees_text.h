// Degrees of a position in a signed number field, the way every screen that
// shows a position prints them.
#pragma once
#include <string>
#include <string_view>

#include "core/typed_angle.h"

// The degrees of an angle formatted with a signed field such as "+##" or
// "+###"; a typed "-0" shows as "-0", right-aligned in the field, where the
// field itself would print "+0".
std::string SignedDegreesText(std::string_view field, const TypedAngle& angle);
