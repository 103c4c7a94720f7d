// DOS wildcard matching of file names.
#include "platform/dos/dos_wildcard.h"
#include "platform/dos/upper_case.h"

#include <utility>

namespace {

// Splits pattern and file name at their last dot, then matches name against name and extension
// against extension; both must succeed. The matcher walks each pair once, returning to the latest
// star when a character fails.
std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// One part against its pattern, backtracking only to the last "*" (linear
// in practice, never exponential).
bool MatchesPart(std::string_view pattern, std::string_view part) {
    size_t p = 0, s = 0, star = std::string_view::npos, resume = 0;
    while (s < part.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || UpperCase(pattern[p]) == UpperCase(part[s]))) {
            ++p, ++s;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = s;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            // The star takes one more character and matching restarts after it: "*AB" on "AAB"
            // fails at the second A, resumes there and succeeds.
            s = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '?')) ++p;
    return p == pattern.size();
}

}  // namespace

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
    const auto [patternName, patternExtension] = SplitExtension(pattern);
    const auto [fileName, fileExtension] = SplitExtension(name);
    // "*.*" also matches a name without a dot, since its extension star accepts an empty part.
    return MatchesPart(patternName, fileName) && MatchesPart(patternExtension, fileExtension);
}
