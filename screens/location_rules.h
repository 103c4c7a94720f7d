// The rules of the highlighted locations menu: how a confirmed position and
// comment become a location, how a location is listed in degrees and
// minutes, which comments are accepted and which typed number deletes which
// location. Pure functions, tested without a screen.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/program_state.h"
#include "screens/screen_calls.h"

enum class CommentProblem {
    None,
    TooLong,
    Unstorable
};
// A comment is at most 15 characters, without double quotes or control
// characters (the locations file could not hold them).
CommentProblem CheckComment(std::string_view comment);

// The location of a confirmed position: its decimal degrees (-26 deg 8 min
// is -26.1333; a typed -0 keeps its sign); the VGA edition pads the comment
// to 15 characters.
HighlightedLocation NewLocation(Edition edition, const TypedPosition& position, const std::string& comment);

// One coordinate as listed: degrees truncated toward zero (negative is true
// for a value below 0, so -0.2 lists as "-0"), minutes of the absolute value
// rounded to the nearest whole minute.
struct ListedAngle {
    bool negative = false;
    float degrees = 0;  // magnitude
    float minutes = 0;
};
ListedAngle ListedAngleOf(float decimalDegrees);

// The location a typed text deletes (1 to count), or nothing. The text's
// numeric value is compared as a real before it is cut to a whole number, so
// "2.9" deletes 2 and "99999" is refused.
std::optional<int> LocationToDelete(std::string_view text, int count);
