// The Sun and Moon symbols: the picture for every age band (strict limits),
// the waxing/waning word and the symbols' places.
#include "cga/sky_symbols.h"

#include <gtest/gtest.h>

#include "cga/cga_projection.h"
#include "support/cga_rig.h"

// Takes the Moon from age to picture and from right ascension to hour and waxing word, then places
// both bodies on the map and in the panel at the bottom. DrawSunMoonSymbols joins these steps: it
// draws on the rig's screen, fills the symbol layer of the images it is given and returns whether
// the Moon is waxing. Drawings start on a new CgaRig because the checks count colours over the
// whole screen or read absolute pixels.
TEST(CgaSkySymbols, EachAgeLimitBelongsToTheLowerBand) {
    struct Case {
        // The limits must be compared in single precision: 16.6f lies slightly above the double
        // 16.6, so a double comparison would move it from Full to WaningGibbous.
        float ageDays;
        MoonSymbol symbol;
    };
    // clang-format off
    const Case cases[] = {
        {29.5f, MoonSymbol::New},           {28.51f, MoonSymbol::New},
        {28.5f, MoonSymbol::WaningCrescent}, {24.01f, MoonSymbol::WaningCrescent},
        {24.0f, MoonSymbol::LastQuarter},    {20.31f, MoonSymbol::LastQuarter},
        {20.3f, MoonSymbol::WaningGibbous},  {16.61f, MoonSymbol::WaningGibbous},
        {16.6f, MoonSymbol::Full},           {12.91f, MoonSymbol::Full},
        {12.9f, MoonSymbol::WaxingGibbous},  {9.21f, MoonSymbol::WaxingGibbous},
        {9.2f, MoonSymbol::FirstQuarter},    {5.51f, MoonSymbol::FirstQuarter},
        {5.5f, MoonSymbol::WaxingCrescent},  {1.01f, MoonSymbol::WaxingCrescent},
        {1.0f, MoonSymbol::New},             {0.0f, MoonSymbol::New},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(MoonSymbolFor(c.ageDays), c.symbol) << c.ageDays;
}

TEST(CgaSkySymbols, MoonPictures) {
    auto picture = [](MoonSymbol symbol) {
        CgaRig rig;
        DrawMoonSymbol(rig.Draw(), symbol, 10, 10);
        // Colours 3 and 0 together fill all 64000 pixels, so the symbol uses no other colour.
        EXPECT_EQ(rig.CountColour(3) + rig.CountColour(0), 320 * 200);
        return rig.Picture(6, 7, 8, 7);  // columns -4..3, rows -3..3 around the centre
    };
    EXPECT_EQ(picture(MoonSymbol::FirstQuarter),
              (std::vector<std::string>{"00000000", "00003300", "00003330", "00003330", "00003330", "00003330", "00003300"}));
    EXPECT_EQ(picture(MoonSymbol::New),
              (std::vector<std::string>{"00000000", "00333300", "03000030", "03000030", "03000030", "03000030", "00333300"}));
    EXPECT_EQ(picture(MoonSymbol::WaxingCrescent),
              (std::vector<std::string>{"00000000", "00003300", "00000330", "00000030", "00000030", "00000330", "00003300"}));
    // Both gibbous phases share one picture, so the waxing or waning word has to tell them apart.
    EXPECT_EQ(picture(MoonSymbol::WaxingGibbous), picture(MoonSymbol::WaningGibbous));
    EXPECT_NE(picture(MoonSymbol::Full), picture(MoonSymbol::WaxingGibbous));
}

// The hour is 12 plus the Moon's right ascension minus the Sun's, minus the equation of time,
// brought into one day: 12 + 15 - 2 = 25 becomes 1. An hour past 12 means waxing; exactly 12 does
// not.
TEST(CgaSkySymbols, MoonHourGivesTheWaxingOrWaningWord) {
    struct Case {
        float sunRa, moonRa;
        double e;
        float hour;
        bool waxing;
    };
    // clang-format off
    const Case cases[] = {
        {6, 9, 0, 15, true},        // east of the Sun: waxing
        {6, 3, 0, 9, false},
        {2, 15, 0, 1, false},       // 25 brought back to 1
        {15, 2, 0, 23, true},       // -1 brought up to 23
        {6, 6, 0, 12, false},       // with the Sun: not past noon
    };
    // clang-format on
    for (const Case& c : cases) {
        SolarPosition sun;
        sun.rightAscensionHours = c.sunRa;
        sun.equationOfTimeHours = c.e;
        MoonEphemeris moon;
        moon.rightAscensionHours = c.moonRa;
        // The age stays at 10 days, a waxing gibbous, even in the rows that expect false, so the
        // word must follow the hour and not the age.
        moon.ageDays = 10;
        EXPECT_FLOAT_EQ(MoonHour(sun, moon), c.hour) << c.moonRa;
        CgaRig rig;
        CgaMapImages images;
        EXPECT_EQ(DrawSunMoonSymbols(rig.Draw(), sun, moon, images), c.waxing) << c.moonRa;
    }
}

TEST(CgaSkySymbols, SunAndMoonStandAtTheirHoursAndInThePanel) {
    SolarPosition sun;
    sun.declinationDeg = 23.44f;
    sun.equationOfTimeHours = -0.03;  // sundial behind the clock: noon a little later
    sun.rightAscensionHours = 6;
    MoonEphemeris moon;
    moon.rightAscensionHours = 12;
    moon.declinationDeg = -10;
    moon.ageDays = 15;
    CgaRig rig;
    CgaMapImages images;
    DrawSunMoonSymbols(rig.Draw(), sun, moon, images);
    // The map has 12 columns to the hour, so 0.03 h after noon adds 0.36 to column 174.
    const int sunX = 174, sunY = static_cast<int>(CgaLatitudeToY(23.44f));  // 174.36 rounds to 174
    EXPECT_EQ(rig.Draw().Pixel(sunX, sunY), 3);
    EXPECT_EQ(rig.Draw().Pixel(sunX + 4, sunY), 3);
    EXPECT_EQ(rig.Draw().Pixel(sunX - 3, sunY - 3), 3);
    EXPECT_EQ(rig.Draw().Pixel(50, 194), 3);
    EXPECT_EQ(rig.Draw().Pixel(54, 194), 3);
    // Full moon at hour 18.03, 10 S, and beside "MOON:".
    const int moonX = static_cast<int>(CgaHoursToX(18.03f) + 0.5f), moonY = static_cast<int>(CgaLatitudeToY(-10));
    EXPECT_EQ(rig.Draw().Pixel(moonX + 3, moonY), 3);
    EXPECT_EQ(rig.Draw().Pixel(moonX - 2, moonY - 1), 3);
    EXPECT_EQ(rig.Draw().Pixel(198, 194), 3);
    // The layer is a full 320-column screen stored row by row, and it must hold the same panel
    // Moon as the screen.
    EXPECT_EQ(images.symbolLayer.pixels[static_cast<size_t>(194 * 320 + 198)], 3);
}
