// The small marks laid on the turned CGA map: the analemma, the highlighted
// locations and the observer's pixel. A place of longitude L (west positive)
// stands at column CgaHoursToX(G) - 0.8 L, wrapped into the frame, G being
// Greenwich time: the same place as on the turned world image.
#pragma once
#include "platform/devices/graphics.h"

struct HighlightedLocations;
struct ObserverAndZone;

struct CgaPixel {
    float x = 0, y = 0;
};

// Where a place stands on the map turned for Greenwich time gmtHours; a
// latitude beyond the frame is held inside it (79.5 N to 69.5 S), so that no
// mark falls on the labels or the panel.
CgaPixel TurnedPlacePixel(float latitudeDeg, float longitudeDeg, float gmtHours);
// The observer's pixel.
CgaPixel LocateObserverPixel(const ObserverAndZone& observer, float gmtHours);
// The 14 points of the analemma as small crosses in colour 0 around noon.
void DrawCgaAnalemma(Graphics& graphics);
// Every highlighted location as a pixel in colour 3, held inside the frame as the observer is.
void DrawCgaHighlightedLocations(Graphics& graphics, const HighlightedLocations& highlighted, float gmtHours);
