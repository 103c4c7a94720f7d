// Merging this copy's changes of the kept settings into the files as they
// are now.
#include "core/settings_merge.h"

#include <algorithm>
#include <vector>

namespace {

// The value of this copy where its user changed it, otherwise the one now in the file.
template <typename T>
T Merged(const T& base, const T& mine, const T& now) {
    return mine == base ? now : mine;
}

std::vector<HighlightedLocation> InUse(const HighlightedLocations& highlighted) {
    return {highlighted.locations.begin() + 1, highlighted.locations.begin() + 1 + highlighted.locationCount};
}

// Takes one record equal to location out of records; false when there is none.
bool TakeOut(std::vector<HighlightedLocation>& records, const HighlightedLocation& location) {
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (*it == location) {
            records.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace

KeptSettings KeptPartOf(const ProgramState& state) {
    return {state.observer.latitude, state.observer.longitude, state.observer.zone,
            state.observer.dstFlag, state.clock.clockOffsetDays, state.vgaMap.mapOptions,
            state.highlighted};
}

void TakeKeptPart(ProgramState& state, const KeptSettings& kept) {
    state.observer.latitude = kept.latitude;
    state.observer.longitude = kept.longitude;
    state.observer.zone = kept.zone;
    state.observer.dstFlag = kept.dstFlag;
    state.observer.dstText = DstTextOf(kept.dstFlag);
    state.clock.clockOffsetDays = kept.clockOffsetDays;
    state.vgaMap.mapOptions = kept.mapOptions;
    state.highlighted = kept.highlighted;
}

HighlightedLocations MergeLocations(const HighlightedLocations& base, const HighlightedLocations& mine,
                                    const HighlightedLocations& now, int& refused) {
    // What this copy's user did, found by walking both lists in order (the
    // menu deletes anywhere and adds at the end): the records of base that
    // mine skips were deleted, the records of mine that base has no more of
    // were added (so one deleted and added again moves to the end).
    const std::vector<HighlightedLocation> before = InUse(base);
    std::vector<HighlightedLocation> deleted, added;
    auto next = before.begin();
    for (const HighlightedLocation& location : InUse(mine)) {
        const auto found = std::find(next, before.end(), location);
        if (found == before.end()) {
            added.push_back(location);
            continue;
        }
        deleted.insert(deleted.end(), next, found);
        next = found + 1;
    }
    deleted.insert(deleted.end(), next, before.end());
    std::vector<HighlightedLocation> records = InUse(now);
    for (const HighlightedLocation& location : deleted)
        TakeOut(records, location);
    records.insert(records.end(), added.begin(), added.end());

    refused = 0;
    if (records.size() > static_cast<size_t>(MaxLocations)) {
        refused = static_cast<int>(records.size()) - MaxLocations;
        records.resize(MaxLocations);
    }
    HighlightedLocations merged;
    merged.locationCount = static_cast<int16_t>(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        merged.locations[i + 1] = records[i];
    return merged;
}

MergedSettings MergeSettings(const KeptSettings& base, const KeptSettings& mine, const KeptSettings& now) {
    MergedSettings merged;
    KeptSettings& kept = merged.kept;
    const bool positionChanged = mine.latitude != base.latitude || mine.longitude != base.longitude;
    kept.latitude = positionChanged ? mine.latitude : now.latitude;
    kept.longitude = positionChanged ? mine.longitude : now.longitude;
    kept.zone = Merged(base.zone, mine.zone, now.zone);
    kept.dstFlag = Merged(base.dstFlag, mine.dstFlag, now.dstFlag);
    kept.clockOffsetDays = Merged(base.clockOffsetDays, mine.clockOffsetDays, now.clockOffsetDays);
    MapOptions& options = kept.mapOptions;
    const MapOptions &b = base.mapOptions, &m = mine.mapOptions, &n = now.mapOptions;
    options.mapNumber = Merged(b.mapNumber, m.mapNumber, n.mapNumber);
    options.brightness = Merged(b.brightness, m.brightness, n.brightness);
    options.zoneLines = Merged(b.zoneLines, m.zoneLines, n.zoneLines);
    options.cities = Merged(b.cities, m.cities, n.cities);
    options.mouseReadout = Merged(b.mouseReadout, m.mouseReadout, n.mouseReadout);
    kept.highlighted = MergeLocations(base.highlighted, mine.highlighted, now.highlighted, merged.refusedLocations);
    return merged;
}
