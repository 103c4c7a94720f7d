// The observer the astronomy engine computes for: where and on which clock.
#pragma once

struct Observer {
    float latitudeDeg = 0;     // north positive
    float longitudeDeg = 0;    // west positive
    float zoneHours = 0;       // hours west of Greenwich, 0 to under 24
    float dstFlag = 0;         // 1 in daylight-saving time, 0 in standard time
    float zoneOffsetDays = 0;  // added to local standard time for Greenwich time (ZoneOffsetDays)
};
