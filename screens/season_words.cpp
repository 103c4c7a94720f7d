// Season names and countdown texts by the next event and the hemisphere.
#include "screens/season_words.h"

namespace {

struct EventWords {
    SeasonWords northern, southern;
};

// By the next event, in the order of SeasonEvent.
constexpr EventWords eventWords[] = {
    {{"Winter", "days until beginning of Spring (vernal equinox)"},
     {"Summer", "days until beginning of Autumn (vernal equinox)"}},
    {{"Spring", "days until beginning of Summer (summer solstice)"},
     {"Autumn", "days until beginning of Winter (summer solstice)"}},
    {{"Summer", "days until beginning of Autumn (autumnal equinox)"},
     {"Winter", "days until beginning of Spring (autumnal equinox)"}},
    {{"Autumn", "days until beginning of Winter (winter solstice)"},
     {"Spring", "days until beginning of Summer (winter solstice)"}},
};

}  // namespace

SeasonWords SeasonWordsOf(const Season& season) {
    const EventWords& words = eventWords[static_cast<int>(season.nextEvent)];
    return season.hemisphere == Hemisphere::Southern ? words.southern : words.northern;
}
