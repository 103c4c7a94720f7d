// Building the CGA map screen from its layers: the world image turned to
// Greenwich time, the panel, the day/night line with the daylight painted up
// to it, the Sun and Moon, the analemma and the highlighted locations; and the
// five-minute turn, which moves the turned image one column to the right.
#pragma once
#include "cga/cga_map_images.h"

struct ProgramState;

// The last source column that wraps to the right part of the frame when the
// image is turned for Greenwich time gmtHours: INT(CgaHoursToX(T)) + 1 with
// T = 36 - gmtHours brought to 0..24, 31 to 318 (318, from just after 12:00
// to 12:05, leaves the image as loaded). An instant on a five-minute mark
// gives the column of the five minutes before it, so that the turn at the
// mark's second 1 brings the image to where a composition then puts it.
int CutColumn(float gmtHours);
// The whole map screen for the clock's gmtHours from baseMap and the hourly layers;
// fills mapBody and mapEdgeColumn.
void ComposeCgaMap(Graphics& graphics, const ProgramState& state, CgaMapImages& images);
// Moves the turned image one column right (the last column wraps to the
// left edge) and lays the hourly layers over it again.
void TurnCgaMap(Graphics& graphics, const ProgramState& state, CgaMapImages& images);
