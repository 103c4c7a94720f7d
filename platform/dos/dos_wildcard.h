// DOS file-name patterns: the name part and the extension part (after the
// last ".") are matched separately, "*" matching any run of characters
// within its part and "?" one character (or none at the end of the part),
// without regard to case. "TEMPMAP.*" matches TEMPMAP.BLU; "*" alone
// matches only names without an extension, as on DOS.
#pragma once
#include <string_view>

bool MatchesDosPattern(std::string_view pattern, std::string_view name);
