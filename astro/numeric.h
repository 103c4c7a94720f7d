// Numeric helpers shared by the whole program. Their parameter is a single
// (Mod360's a double), so a double passed to the others is first rounded to
// single: the program converts unreduced angles in single precision on purpose.
#pragma once

inline constexpr float Pi = 3.1415927f;
inline constexpr float TwoPi = 6.2831855f;

inline float DegToRad(float x) { return x * 0.01745329252f; }
inline float RadToDeg(float x) { return x * 57.29577951f; }
// The greatest whole number not above x (INT).
float FloorOf(float x);
// (x/360 - floor(x/360)) x 360, so that 0 <= result < 360.
double Mod360(double x);
// A longitude of 0 to 360 (west positive) as the maps place it: above 180
// taken minus 360.
inline float WrappedLongitude(float longitudeDeg) { return longitudeDeg > 180.0f ? longitudeDeg - 360.0f : longitudeDeg; }
