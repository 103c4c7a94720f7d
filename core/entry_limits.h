// The ranges the entry forms accept, in one place so that the settings
// loader takes exactly what the forms (and the writer after them) produce.
#pragma once

#include "core/program_state.h"

// Latitude degrees: the VGA map ends short of 80 N and 70 S, so its forms
// stop short of them; the CGA forms take the limits themselves.
bool IsAcceptedLatitudeDegrees(Edition edition, float degrees);
// Longitude degrees: up to 180 either way (the minutes may add 59 more).
bool IsAcceptedLongitudeDegrees(float degrees);
// Minutes of arc, already without their sign: 0 to 59.
bool IsAcceptedMinutes(float minutes);
// A zone number: 0 to under 24 hours west of Greenwich.
bool IsAcceptedZone(float zone);

// The decimal degrees a confirmed position can take, by the sign rule of
// DecimalDegrees: the degree limits with 59 minutes added outward.
struct DecimalRange {
    float low, high;
};
DecimalRange AcceptedLatitudeRange();
DecimalRange AcceptedLongitudeRange();
