// Several copies of a program may run at once on one pair of settings and
// locations files. A save brings in only what this copy's user changed since
// the copy last read or wrote the files, and keeps what other copies saved
// meanwhile:
// - each setting (the position, with its degrees, minutes and decimal values
//   of both latitude and longitude; the zone; daylight saving; the clock
//   offset; each map option) is taken from this copy when its user changed
//   it, otherwise from the files as they are now: the last copy to save a
//   change of a setting wins;
// - the highlighted locations are a set of records: the ones this copy's user
//   deleted are taken out of the list as it is now, the ones added are put
//   at its end. Additions that do not fit in the ten places are refused.
#pragma once

#include "core/program_state.h"

// The kept part of the state, and the state with the kept part replaced
// (dstText follows dstFlag).
KeptSettings KeptPartOf(const ProgramState& state);
void TakeKeptPart(ProgramState& state, const KeptSettings& kept);

// base: the files as this copy last saw them; mine: as this copy holds them;
// now: as the files hold them now. refusedLocations: how many of this
// copy's additions had no place left.
struct MergedSettings {
    KeptSettings kept;
    int refusedLocations = 0;
};
MergedSettings MergeSettings(const KeptSettings& base, const KeptSettings& mine, const KeptSettings& now);
// The locations part of the same.
HighlightedLocations MergeLocations(const HighlightedLocations& base, const HighlightedLocations& mine,
                                    const HighlightedLocations& now, int& refused);
