// The marks on the turned CGA map: places at their local mean time, the
// observer held inside the frame, the highlighted locations and the analemma.
#include "cga/map_marks.h"

#include <gtest/gtest.h>

#include "cga/cga_projection.h"
#include "core/program_state.h"
#include "support/cga_rig.h"

TEST(CgaMapMarks, PlacesStandAtTheirLocalMeanTime) {
    struct Case {
        float longitude, gmtHours, x;
    };
    // clang-format off
    const Case cases[] = {
        {0, 12, 174},         // Greenwich time noon: the image as loaded
        {74, 12, 114.8f},
        {74, 17, 174.8f},     // New York near its noon
        {0, 0, 30},           // Greenwich at midnight: the left edge
        {-180, 12, 30},       // 180 E and 180 W at the same place
        {180, 12, 30},
        {-139.7f, 3, 177.76f},  // Tokyo at 12:18 local mean time
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_NEAR(TurnedPlacePixel(10, c.longitude, c.gmtHours).x, c.x, 1e-3f) << c.longitude << " at " << c.gmtHours;
}

TEST(CgaMapMarks, TheObserverStaysInsideTheFrame) {
    ProgramState state(Edition::Cga);
    state.clock.gmtHours = 12;
    struct Case {
        float latitude, row;
    };
    const Case cases[] = {{85, CgaLatitudeToY(79.5f)}, {-89, CgaLatitudeToY(-69.5f)}, {40.7f, CgaLatitudeToY(40.7f)}, {80, 18}};
    for (const Case& c : cases) {
        state.observer.latitude.decimal = c.latitude;
        EXPECT_EQ(LocateObserverPixel(state.observer, state.clock.gmtHours).y, c.row) << c.latitude;
    }
    state.observer.latitude.decimal = 85;
    EXPECT_GT(LocateObserverPixel(state.observer, state.clock.gmtHours).y, CgaFrameTop);
}

TEST(CgaMapMarks, HighlightedLocationsAndTheAnalemma) {
    CgaRig rig;
    ProgramState state(Edition::Cga);
    state.clock.gmtHours = 12;
    DrawCgaHighlightedLocations(rig.Draw(), state.highlighted, state.clock.gmtHours);
    EXPECT_EQ(rig.CountColour(3), 0);  // none defined
    state.highlighted.locationCount = 2;
    state.highlighted.locations[1] = {51.5f, 0.1f, "LONDON"};
    state.highlighted.locations[2] = {-33.9f, -151.2f, "SYDNEY"};
    DrawCgaHighlightedLocations(rig.Draw(), state.highlighted, state.clock.gmtHours);
    EXPECT_EQ(rig.CountColour(3), 2);
    EXPECT_EQ(rig.Draw().Pixel(CgaLongitudeToX(0.1f), CgaLatitudeToY(51.5f)), 3);
    EXPECT_EQ(rig.Draw().Pixel(CgaLongitudeToX(-151.2f), CgaLatitudeToY(-33.9f)), 3);

    rig.Draw().FilledBox(0, 0, 319, 199, 1);
    DrawCgaAnalemma(rig.Draw());
    // 14 crosses of 5 pixels in colour 0, some overlapping near the noon column.
    EXPECT_GT(rig.CountColour(0), 40);
    EXPECT_LE(rig.CountColour(0), 70);
    EXPECT_EQ(rig.Draw().Pixel(174, CgaLatitudeToY(23.4f)), 0);  // -1.8 minutes: column 173.64 rounded to 174
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (rig.Draw().Pixel(x, y) == 0) {
                EXPECT_GE(x, 170);
                EXPECT_LE(x, 178);
            }
}

TEST(CgaMapMarks, HighlightedLocationsBeyondTheFrameAreHeldInsideItAsTheObserverIs) {
    // 80 deg 59 min N and 70 deg 59 min S are the ends the forms accept.
    for (const float latitude : {80.98333f, -70.98333f, 90.0f, -90.0f}) {
        CgaRig rig;
        ProgramState state(Edition::Cga);
        state.clock.gmtHours = 12;
        state.observer.latitude.decimal = latitude;
        state.highlighted.locationCount = 1;
        state.highlighted.locations[1] = {latitude, 0, "EDGE"};
        DrawCgaHighlightedLocations(rig.Draw(), state.highlighted, state.clock.gmtHours);
        ASSERT_EQ(rig.CountColour(3), 1) << latitude;
        const float observerRow = LocateObserverPixel(state.observer, state.clock.gmtHours).y;
        EXPECT_GT(observerRow, CgaFrameTop) << latitude;
        EXPECT_LT(observerRow, CgaFrameBottom) << latitude;
        EXPECT_EQ(rig.Draw().Pixel(174, observerRow), 3) << latitude;
    }
}
