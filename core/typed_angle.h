// A latitude or longitude as the entry forms take it and the settings file
// keeps it: whole degrees and minutes of arc as typed, a typed "-0", and the
// decimal value the map and the astronomy use.
#pragma once

struct TypedAngle {
    float degrees = 0;          // whole degrees as typed, north or west positive
    float minutes = 0;          // minutes of arc, 0 to 59, never negative
    bool negativeZero = false;  // "-0" typed for the degrees: shown as "-0", the decimal value negative
    float decimal = 0;          // decimal degrees, north or west positive
    bool operator==(const TypedAngle&) const = default;
};

// A confirmed position: latitude north positive, longitude west positive.
struct TypedPosition {
    TypedAngle latitude, longitude;
};

// Decimal degrees from degrees and minutes: degrees - minutes/60 when the
// degrees are negative (or a typed -0), otherwise degrees + minutes/60.
float DecimalDegrees(float degrees, float minutes, bool negativeZero = false);

// The angle as typed, its decimal value by the rule of DecimalDegrees.
TypedAngle TypedAngleOf(float degrees, float minutes, bool negativeZero = false);

// A decimal value as the forms would take it: degrees truncated toward zero,
// minutes rounded to whole ones (-33.5 is -33 degrees 30 minutes), the
// decimal value kept as given.
TypedAngle TypedAngleFromDecimal(float decimalDegrees);

// Whether kept degrees and decimal value stand for a typed "-0": it is
// written as -0, and its decimal value carries the sign too (a position just
// south or east of zero has 0 degrees and a negative decimal value).
bool IsNegativeZero(float degrees, float decimal);
