// The six full-screen layers of the CGA map, kept for the whole run: the
// world image as loaded, the hourly layers (day/night line, Sun and Moon,
// panel texts) and the turned world image that the five-minute turn moves.
#pragma once
#include "platform/devices/graphics.h"

struct CgaMapImages {
    CgaMapImages();
    ImageBuffer baseMap;          // the world image as loaded, unturned
    ImageBuffer terminatorLayer;  // the day/night line in colour 2 on black
    ImageBuffer symbolLayer;      // Sun and Moon symbols on black
    ImageBuffer labelLayer;       // panel texts and values of the hour on black
    ImageBuffer mapBody;          // turned world image, columns 31 to 317
    ImageBuffer mapEdgeColumn;    // turned world image, column 318
};

// Copies the whole screen into layer.
void CopyScreen(Graphics& graphics, ImageBuffer& layer);
