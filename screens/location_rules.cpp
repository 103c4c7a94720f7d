// The rules of the highlighted locations menu.
#include "screens/location_rules.h"

#include <cmath>

#include "platform/dos/number_text.h"

// Checks and converts values for the locations menu without touching a screen. A comment passes
// through CheckComment before NewLocation stores it, ListedAngleOf turns stored decimal degrees
// back into degrees and minutes, and LocationToDelete maps typed text to a list position.
CommentProblem CheckComment(std::string_view comment) {
    if (comment.size() > MaxCommentLength) return CommentProblem::TooLong;
    // Unsigned, so that characters above 127 do not compare as negative and fail the control
    // character test.
    for (unsigned char c : comment)
        if (c == '"' || c < 32 || c == 127) return CommentProblem::Unstorable;
    return CommentProblem::None;
}

HighlightedLocation NewLocation(Edition edition, const TypedPosition& position, const std::string& comment) {
    HighlightedLocation location;
    location.latitude = position.latitude.decimal;
    location.longitude = position.longitude.decimal;
    location.comment = FitComment(edition, comment);
    return location;
}

ListedAngle ListedAngleOf(float decimalDegrees) {
    ListedAngle listed;
    const float magnitude = std::fabs(decimalDegrees);
    listed.negative = decimalDegrees < 0;
    listed.degrees = std::floor(magnitude);
    // Adding a half before the floor rounds to nearest, which can yield 60: 10.995 gives 59.7 +
    // 0.5, floored to 60, and is listed as 11 deg 0 min.
    listed.minutes = std::floor((magnitude - listed.degrees) * 60 + 0.5f);
    if (listed.minutes >= 60) {  // 59.7 minutes and more round up into the next degree
        listed.minutes = 0;
        listed.degrees += 1;
    }
    return listed;
}

std::optional<int> LocationToDelete(std::string_view text, int count) {
    const float value = NumericValue(text);
    // With three locations 3.9 passes and 4 does not; the negated form also refuses a NaN, and the
    // cast below sees only values in range.
    if (!(value >= 1 && value < static_cast<float>(count) + 1)) return std::nullopt;
    return static_cast<int>(value);
}
