// The almanac's words for the season: its name and the text after the count
// of days to the next equinox or solstice.
#pragma once
#include <string_view>

#include "astro/seasons.h"

struct SeasonWords {
    std::string_view seasonName;      // "Winter", "Spring", "Summer" or "Autumn"
    std::string_view nextSeasonText;  // "days until beginning of ..."
};

SeasonWords SeasonWordsOf(const Season& season);
