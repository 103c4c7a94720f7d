// The composition of the CGA map: the cut column, where the turned image
// puts the meridians, the five-minute turn, and the image staying where the
// next hourly composition puts it.
#include "cga/map_composition.h"

#include <gtest/gtest.h>

#include "cga/cga_projection.h"
#include "core/program_state.h"
#include "platform/dos/memory_image.h"
#include "support/cga_rig.h"

namespace {

// A black world with one colour-2 mark per listed source column (rows 60 to 62).
void ComposeMarks(CgaRig& rig, CgaMapImages& images, ProgramState& state, std::initializer_list<int> columns) {
    Graphics& g = rig.Draw();
    g.Clear();
    for (int c : columns) g.Line(c, 60, c, 62, 2);
    CopyScreen(g, images.baseMap);
    g.Clear();
    for (ImageBuffer* layer : {&images.terminatorLayer, &images.symbolLayer, &images.labelLayer}) CopyScreen(g, *layer);
    state.sky.sun.declinationDeg = 0.2f;  // the daylight band between two straight lines
    ComposeCgaMap(g, state, images);
}

// Columns 31..318 of the turned image on one row, as the screen shows it.
std::vector<int> MarkedColumns(CgaRig& rig) {
    std::vector<int> marked;
    for (int x = 31; x <= 318; ++x)
        if (rig.Draw().Pixel(x, 61) == 2) marked.push_back(x);
    return marked;
}

float Greenwich(int hour, int minute, int second) {
    return static_cast<float>(hour) + static_cast<float>(minute) / 60.0f + static_cast<float>(second) / 3600.0f;
}

}  // namespace

TEST(CgaComposition, CutColumnFollowsGreenwichTime) {
    struct Case {
        float gmtHours;
        int k;
    };
    // clang-format off
    const Case cases[] = {
        {Greenwich(12, 0, 1), 318}, {Greenwich(12, 4, 59), 318},  // the image as loaded
        {Greenwich(12, 5, 1), 317}, {Greenwich(0, 0, 1), 174},    // Greenwich at midnight
        {Greenwich(18, 0, 1), 246}, {Greenwich(23, 59, 59), 175}, {Greenwich(11, 59, 59), 31},
        // An instant on a mark closes the five minutes before it, whatever the
        // rounding of its single-precision hours.
        {Greenwich(12, 0, 0), 31}, {Greenwich(12, 10, 0), 317}, {Greenwich(12, 10, 1), 316},
        {Greenwich(0, 0, 0), 175}, {Greenwich(17, 35, 0), 252}, {Greenwich(23, 55, 0), 176},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(CutColumn(c.gmtHours), c.k) << c.gmtHours;
}

TEST(CgaComposition, MeridiansStandAtTheirLocalMeanTime) {
    struct Case {
        float gmtHours;
        std::vector<int> expected;
    };
    // Source columns: 174 Greenwich, 114 (75 W), 30 + 288 - 1 = 317 (about 179 E).
    // clang-format off
    const Case cases[] = {
        {Greenwich(12, 0, 1), {114, 174, 317}},   // as loaded: Greenwich at noon
        {Greenwich(12, 4, 30), {114, 174, 317}},
        {Greenwich(0, 0, 1), {173, 258, 318}},    // Greenwich at midnight, the right edge
        {Greenwich(17, 0, 1), {89, 174, 234}},    // 75 W at local noon
    };
    // clang-format on
    for (const Case& c : cases) {
        CgaRig rig;
        CgaMapImages images;
        ProgramState state(Edition::Cga);
        state.clock.gmtHours = c.gmtHours;
        ComposeMarks(rig, images, state, {114, 174, 317});
        EXPECT_EQ(MarkedColumns(rig), c.expected) << c.gmtHours;
    }
}

TEST(CgaComposition, TurnMovesTheImageOneColumnRightAndWrapsTheLastColumn) {
    CgaRig rig;
    CgaMapImages images;
    ProgramState state(Edition::Cga);
    state.clock.gmtHours = Greenwich(12, 0, 1);
    ComposeMarks(rig, images, state, {31, 200, 318});
    TurnCgaMap(rig.Draw(), state, images);
    EXPECT_EQ(MarkedColumns(rig), (std::vector<int>{31, 32, 201}));
    TurnCgaMap(rig.Draw(), state, images);
    EXPECT_EQ(MarkedColumns(rig), (std::vector<int>{32, 33, 202}));
}

TEST(CgaComposition, TwelveTurnsLeaveTheImageWhereTheNextHourPutsIt) {
    CgaRig rig;
    Graphics& g = rig.Draw();
    LoadMemoryImage(g, rig.machine.Files(), "MAPC30.DAT");
    CgaMapImages turned, composed;
    CopyScreen(g, turned.baseMap);
    CopyScreen(g, composed.baseMap);
    g.Clear();
    for (CgaMapImages* images : {&turned, &composed})
        for (ImageBuffer* layer : {&images->terminatorLayer, &images->symbolLayer, &images->labelLayer}) CopyScreen(g, *layer);
    ProgramState state(Edition::Cga);
    state.clock.gmtHours = Greenwich(10, 0, 1);
    ComposeCgaMap(g, state, turned);
    // Eleven five-minute turns, then the hourly composition is the twelfth column.
    for (int i = 0; i < 12; ++i) TurnCgaMap(g, state, turned);
    state.clock.gmtHours = Greenwich(11, 0, 1);
    ComposeCgaMap(g, state, composed);
    // The world inside the frame (the labels above it are drawn afresh every hour).
    for (int y = CgaFrameTop; y <= CgaFrameBottom; ++y) {
        for (int x = 0; x < composed.mapBody.width; ++x)
            ASSERT_EQ(turned.mapBody.pixels[static_cast<size_t>(y * turned.mapBody.width + x)],
                      composed.mapBody.pixels[static_cast<size_t>(y * composed.mapBody.width + x)])
                << x + 31 << ',' << y;
        ASSERT_EQ(turned.mapEdgeColumn.pixels[static_cast<size_t>(y)], composed.mapEdgeColumn.pixels[static_cast<size_t>(y)]) << y;
    }
}
