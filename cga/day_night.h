// The day/night boundary of the CGA map and the painting of the sunlit part.
// The boundary is drawn in local mean time: column CgaHoursToX(h) holds the
// latitude where the Sun stands on the horizon at hour h.
#pragma once
#include "astro/solar_coordinates.h"
#include "cga/cga_map_images.h"

// On a cleared screen: the boundary in colour 2 (two straight lines at hours
// 6 and 18 when |declination| < 0.4, else a 49-point curve clamped to 20..170
// degrees from the pole), then the screen into terminatorLayer.
void DrawTerminatorOutline(Graphics& graphics, const SolarPosition& sun, CgaMapImages& images);
// Flood-fills the sunlit part in colour 1, bounded by colour 2, from 20 seeds
// beside noon and a last seed in the south at 58 S.
void PaintDaylight(Graphics& graphics, const SolarPosition& sun);
