// The derived solar and lunar values of the chosen instant, filled by
// UpdateEphemeris. (The astronomy engine fills in the fields.)
#pragma once

struct SunEphemeris {};
struct MoonEphemeris {};
