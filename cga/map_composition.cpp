// The layers are combined in a fixed order: the day/night line is laid on
// with OR so that it joins the colour-2 borders of the daylight paint (the
// world image uses only colours 0 and 2 inside the frame), then taken out
// again with XOR once the paint is done.
#include "cga/map_composition.h"

#include <cmath>

#include "cga/cga_panel.h"
#include "cga/cga_projection.h"
#include "cga/day_night.h"
#include "cga/map_marks.h"
#include "core/program_state.h"

namespace {

constexpr int FirstImageColumn = 31, EdgeColumn = 318;
constexpr double SecondsPerColumn = 300;  // the Earth turns one column in five minutes
constexpr int StepsToNoon = 144;

void DrawFrame(Graphics& graphics) { graphics.Box(CgaFrameLeft, CgaFrameTop, 319, CgaFrameBottom, 2); }

// Steps shared by the composition and the turn, from the panel texts to the
// highlighted locations.
void LayOverlays(Graphics& graphics, const ProgramState& state, const CgaMapImages& images) {
    graphics.PutRect(images.labelLayer, 0, 0, PutMode::Xor);
    DrawFrame(graphics);
    graphics.PutRect(images.terminatorLayer, 0, 0, PutMode::Or);
    PaintDaylight(graphics, state.sky.sun);
    graphics.PutRect(images.terminatorLayer, 0, 0, PutMode::Xor);
    DrawFrame(graphics);
    graphics.PutRect(images.symbolLayer, 0, 0, PutMode::Or);
    DrawCgaAnalemma(graphics);
    DrawCgaHighlightedLocations(graphics, state.highlighted, state.clock.gmtHours);
}

void KeepTurnedImage(Graphics& graphics, CgaMapImages& images, int bottomRow) {
    graphics.GetRect(FirstImageColumn, 0, EdgeColumn - 1, bottomRow, images.mapBody);
    graphics.GetRect(EdgeColumn, 0, EdgeColumn, bottomRow, images.mapEdgeColumn);
}

}  // namespace

int CutColumn(float gmtHours) {
    // Whole five-minute steps of Greenwich time since midnight, an instant on
    // a mark closing the step before it (the turn at its second 1 moves on).
    // Counted on whole seconds, so that no rounding of the hours puts a mark
    // on the wrong side.
    const int steps = static_cast<int>(std::ceil(GreenwichSecondsOf(gmtHours) / SecondsPerColumn));
    // INT(CgaHoursToX(T)) + 1 with T = 36 - G, or 12 - G up to noon itself:
    // one column a step.
    const float hoursOfT = steps <= StepsToNoon ? 12.0f : 36.0f;
    return static_cast<int>(CgaHoursToX(hoursOfT)) + 1 - steps;
}

void ComposeCgaMap(Graphics& graphics, const ProgramState& state, CgaMapImages& images) {
    graphics.Clear();
    graphics.PutRect(images.baseMap, 0, 0, PutMode::Xor);
    DrawCgaHourLabels(graphics, state.clock.gmtHours);
    DrawCgaDateBars(graphics, state.clock.gmtHours);

    // P holds source columns 31..k, Q columns k+1..318; Q goes to the left
    // edge of the frame and P after it.
    int k = CutColumn(state.clock.gmtHours);
    ImageBuffer& p = images.mapBody;
    ImageBuffer& q = images.mapEdgeColumn;
    const bool wholeImage = k >= EdgeColumn;
    if (wholeImage) k = EdgeColumn;
    graphics.GetRect(FirstImageColumn, 0, k, CgaFrameBottom, p);
    if (!wholeImage) graphics.GetRect(k + 1, 0, EdgeColumn, CgaFrameBottom, q);
    graphics.Clear();
    if (!wholeImage) graphics.PutRect(q, FirstImageColumn, 0, PutMode::Xor);
    graphics.PutRect(p, FirstImageColumn + EdgeColumn - k, 0, PutMode::Xor);
    KeepTurnedImage(graphics, images, CgaFrameBottom);
    LayOverlays(graphics, state, images);
}

void TurnCgaMap(Graphics& graphics, const ProgramState& state, CgaMapImages& images) {
    graphics.Clear();
    graphics.PutRect(images.mapBody, FirstImageColumn + 1, 0, PutMode::Xor);
    graphics.PutRect(images.mapEdgeColumn, FirstImageColumn, 0, PutMode::Xor);
    KeepTurnedImage(graphics, images, 192);
    LayOverlays(graphics, state, images);
}
