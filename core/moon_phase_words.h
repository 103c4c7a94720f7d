// The word both editions' map panels show for the Moon's phase.
#pragma once
#include <string_view>

inline std::string_view PhaseWordUpper(bool waxing) { return waxing ? "WAXING" : "WANING"; }
