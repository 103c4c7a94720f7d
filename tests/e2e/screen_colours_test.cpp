// The colours of every text screen as a user sees them: each case drives one
// edition headless to a screen, takes its `text` dump and `shot` picture, and
// checks that every character of a given text (or of a whole row) is drawn in
// the expected foreground on the expected background and nothing else.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

// The first nine items are the same as in the CGA line, so both editions start at one place: 41
// deg 30 min is the 41.5 and 81 deg 42 min is the 81.7. The position, solunar and almanac cases
// expect texts that follow from these values, so changing them here means changing those texts
// too.
const char* const VgaSettings = "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n";
const char* const CgaSettings = "5,41.5,81.7,41,30,81,42,0,0\n";

// One text on the screen (or, with an empty text, every character of row)
// and the colours its characters must be drawn in.
struct Colouring {
    // Matched exactly, spaces included, and it must lie within one row of the dump.
    std::string text;
    // A palette index as stored in the picture, not an RGB value.
    int foreground;
    int background = 0;
    // Counted from 1, as in the failure messages. It must be set when the text is empty, since the
    // default 0 would index before the first row.
    int row = 0;  // only for an empty text
};

// One row of the table below. The name appears in the trace of each failure, and `cga` picks the
// program together with the names of its settings and locations files.
struct ScreenCase {
    const char* name;
    bool cga;
    // Every command must end in a newline, because the dump and picture commands are appended
    // directly. An empty string stays on the main menu.
    const char* keys;  // script lines after the ESC that leaves the map
    std::vector<Colouring> colourings;
};

// The set of colour indices inside one character cell of the shot.
std::set<int> CellColours(const IndexedImage& shot, int rows, int row, int column) {
    // The cell height follows from the number of rows in the dump, so screens with different row
    // counts need no table: 400 pixels over 25 rows would give 16.
    const int cellHeight = shot.height / rows;
    std::set<int> colours;
    // Both ranges are half open. With 16-pixel cells, row 2 and column 3 (from 0) cover y 32 to 47
    // and x 24 to 31.
    for (int y = row * cellHeight; y < (row + 1) * cellHeight; ++y)
        for (int x = column * 8; x < (column + 1) * 8; ++x) colours.insert(shot.At(x, y));
    return colours;
}

// Checks `count` cells from column `first`; row and column count from 0 here. Nothing is
// range-checked, so callers must pass a span that lies within the row.
void CheckCells(const IndexedImage& shot, const std::vector<std::string>& dump, int row, size_t first,
                size_t count, const Colouring& c, const std::string& what) {
    // The sets are compared for equality, so a stray third colour fails, and so does a cell where
    // one of the two colours is absent.
    const std::set<int> expected{c.foreground, c.background};
    for (size_t column = first; column < first + count; ++column) {
        // A blank has no foreground pixels, so its cell could never equal the two-colour set.
        if (dump[row][column] == ' ') continue;
        // A failed expectation doesn't stop the loop, so every wrong cell of the text is reported.
        EXPECT_EQ(CellColours(shot, static_cast<int>(dump.size()), row, static_cast<int>(column)), expected)
            << what << ": row " << row + 1 << ", column " << column + 1;
    }
}

// Runs one case from start to end: writes the files, plays the script, then compares the dump with
// the picture. The dump tells where a text stands, and the picture tells how those cells are
// coloured. A failed ASSERT leaves only this function, so later cases still run.
void CheckScreen(const ScreenCase& screen) {
    SCOPED_TRACE(screen.name);
    TempDir dir;
    dir.WriteWorkFile(screen.cga ? "GVC30.DAT" : "GVV30.DAT", screen.cga ? CgaSettings : VgaSettings);
    // The single location supplies the "New York" that the locations screens must show, and makes
    // 5 an unknown number in the refused deletion.
    dir.WriteWorkFile(screen.cga ? "HLITEC30.DAT" : "HLITEV30.DAT", "1\n40.5,74,\"New York\"\n");
    ScriptedRun scripted;
    // The VGA cases keep the default program of ScriptedRun.
    if (screen.cga) scripted.program = GV_GVC30_PATH;
    // The date texts depend on this fixed clock. Noon in zone 5 is 17:00 at Greenwich, 5/24 or
    // about 0.21 of a day past Julian date 2447893.0, hence the almanac's 2447893.21.
    scripted.clock = "1990-01-01T12:00:00";
    // No key comes between the last two commands, so the dump and the picture show the same
    // screen.
    scripted.script = std::string("key ESC\n") + screen.keys + "text screen.txt\nshot screen.png\n";
    const RunResult run = RunScript(dir, scripted);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const std::vector<std::string> dump = ReadTextDump(dir.Root() / "screen.txt");
    const IndexedImage shot = ReadIndexedPng(dir.Root() / "screen.png");
    // The next line reads the first row, and CellColours divides by the number of rows.
    ASSERT_FALSE(dump.empty());
    // Confirms the 8-pixel cell width that CellColours assumes: 80 columns need a picture 640
    // pixels wide. Otherwise the cells would be cut in the wrong places.
    ASSERT_EQ(shot.width, static_cast<int>(dump[0].size()) * 8);
    for (const Colouring& c : screen.colourings) {
        if (c.text.empty()) {
            CheckCells(shot, dump, c.row - 1, 0, dump[c.row - 1].size(), c, "row " + std::to_string(c.row));
            continue;
        }
        bool found = false;
        // The search stops at the first row holding the text, and only its first occurrence there
        // is checked, so a text should be distinctive enough to hit the intended place.
        for (int row = 0; row < static_cast<int>(dump.size()) && !found; ++row) {
            const size_t at = dump[row].find(c.text);
            if (at == std::string::npos) continue;
            found = true;
            CheckCells(shot, dump, row, at, c.text.size(), c, "\"" + c.text + "\"");
        }
        // Without this a text missing from the screen would pass, as none of its cells would have
        // been compared.
        EXPECT_TRUE(found) << "\"" << c.text << "\" is not on the screen";
    }
}

// clang-format off
const std::vector<ScreenCase> screens = {
    {"main menu", false, "",
     {{"M A I N   M E N U", 12}, {"PRESENT  SETTINGS", 11}, {"DATE:", 11}, {"1/ 1/1990", 11},
      {"P to PROCEED WITH PRESENT SETTINGS", 11}, {"ENTER  P, C, A, S, Q, or H:", 14}}},
    {"CGA main menu", true, "", {{"M A I N   M E N U", 12}, {"H for HELP", 11}, {"ENTER  P, C, A, S, Q, or H:", 14}}},
    {"change menu", false, "key C\n",
     {{"C H A N G E    M E N U", 12}, {"PRESENT SETTINGS", 11}, {"D to CHANGE DATE", 11},
      {" Press SPACE BAR for ", 0, 3}, {" SYSTEM time & date. ", 0, 3}, {"H for HELP", 11},
      {"ENTER  D, T, L, Z, S, I, P, Q, H, or SPACE", 14}}},
    {"time entry", false, "key C\nkey T\n",
     {{"TO ENTER TIME:", 11}, {"(C) 9,5", 11}, {"Enter HH,MM", 15}}},
    {"time entry refused", false, "key C\nkey T\nline 24,0\n",
     {{"INVALID INPUT - TRY AGAIN", 12}, {"TO ENTER TIME:", 11}, {"Enter HH,MM", 15}}},
    {"date entry", false, "key C\nkey D\n",
     {{"TO ENTER DATE, use commas", 11}, {"(a)", 11}, {"8,24,79", 15}, {"(Eruption of Vesuvius", 11},
      {"9,2,2426", 15}, {"(Solar eclipse)", 11}, {"Enter MM,DD,YYYY", 15}}},
    {"CGA date entry", true, "key C\nkey D\n",
     {{"Examples of valid entries:  (A) 7,4,1776", 11}, {"(C) 6,17,333", 11}, {"Enter MM,DD,YYYY", 15}}},
    {"position explanation", false, "key C\nkey L\n",
     {{"LATITUDE & LONGITUDE are stated", 11}, {"LONG:   81 deg  42 min", 11},
      {"DISPLAY GAZETTEER OF LAT & LONG", 14}, {"(ENTER Y or N)", 15}}},
    {"latitude refused", false, "key C\nkey L\nkey N\nline 80,0\n",
     {{"TO ENTER LATITUDE", 11}, {"-26,8", 11}, {"ENTER LATITUDE DEG, MIN: 80,0", 14},
      {"INVALID ENTRY - NORTHERN LATITUDE", 14}, {"Press any key to re-enter latitude", 14}}},
    {"longitude refused", false, "key C\nkey L\nkey N\nline 41,30\nline 181,0\n",
     {{"TO ENTER LONGITUDE", 11}, {"ENTER LONGITUDE DEG, MIN: 181,0", 14},
      {"INVALID ENTRY - LONGITUDE MAGNITUDE", 14}}},
    {"position confirmation", false, "key C\nkey L\nkey N\nline 41,30\nline 81,42\n",
     {{"LATITUDE:   +41,30", 11}, {"LONGITUDE:  +81,42", 11}, {"Enter C if Correct", 14}}},
    {"gazetteer first page", false, "key C\nkey L\nkey Y\n",
     {{"", 11, 0, 1}, {"", 11, 0, 2}, {"", 11, 0, 3}, {"", 11, 0, 4}, {"", 11, 0, 20},
      {"PG DN:", 14}, {"Return to GLOBEVIGIL", 14}}},
    {"gazetteer middle page", false, "key C\nkey L\nkey Y\nkey PGDN\n",
     {{"Pg  2 of 25", 11}, {"", 14, 0, 22}, {"", 14, 0, 23}}},
    {"zone entry", false, "key C\nkey Z\n",
     {{"There are 24 TIME ZONES", 11}, {"New York is in zone 5", 11}, {"enter 'MAP'", 14},
      {"or enter desired time zone number (0 thru 23):", 14}}},
    {"standard or daylight", false, "key C\nkey S\n", {{"STANDARD or DAYLIGHT SAVINGS TIME?  (S or D):", 14}}},
    {"locations menu", false, "key C\nkey I\n",
     {{"H I G H L I G H T E D", 12}, {"LAT", 11}, {"New York", 11}, {"A to ADD a location", 11},
      {"ENTER A, D or R", 14}}},
    {"comment too long", false, "key C\nkey I\nkey A\nkey N\nline 1,0\nline 2,0\nkey C\nline 1234567890123456\n",
     {{"Enter comment for location", 11}, {"COMMENT: 1234567890123456", 14},
      {"INVALID ENTRY - 15 CHARACTERS MAX", 7}, {"Press any key to re-enter comment", 7}}},
    {"delete refused", false, "key C\nkey I\nkey D\nline 5\n",
     {{"COMMENT", 11}, {"New York", 11}, {"ENTER # OF LOCATION TO BE DELETED", 14},
      {"INVALID - ENTRY MUST BE 'A', 'N', OR # OF AN EXISTING LOCATION", 12},
      {"Press any key to re-enter", 12}}},
    {"help first page", false, "key H\n",
     {{"HELP - page 1 of", 14}, {"", 11, 0, 2}, {"", 11, 0, 19}, {"", 14, 0, 21}, {"", 14, 0, 22}}},
    {"CGA help last page", true, "key H\nkey END\n",
     {{"HELP - page", 14}, {"", 11, 0, 10}, {"PG UP:", 14}, {"First page", 14}}},
    {"almanac", false, "key A\n",
     {{"A L M A N A C", 15}, {"Monday, January  1, the   1st day of  1990", 15}, {"JULIAN DATE:", 11},
      {"2447893.21", 14}, {"SEASON:", 11}, {"Winter", 14}, {"days until beginning of Spring", 14},
      {"SUNRISE:", 11}, {"07:54", 14}, {"seconds later than yesterday", 14}, {"DAYLIGHT INTERVAL:", 11},
      {"DECLINATION OF SUN:", 11}, {"(sun south of equatorial plane)", 14}, {"EQUATION OF TIME:", 11},
      {"DISTANCE TO MOON:", 11}, {"% of mean", 14}, {"PHASE OF MOON:", 11}, {"waxing", 14},
      {"PRESS ANY KEY TO RETURN TO MAIN MENU", 15}}},
    {"solunar form refused", false, "key S\nline 13,1990\n",
     {{"INVALID ENTRY - RETRY", 4}, {"To enter month & year", 14}, {"10,2024", 14}, {"ENTER M, Y:", 7}}},
    {"solunar table", false, "key S\nline 2,2000\n",
     {{"SOLUNAR DATA FOR:", 11}, {"Lat +41,30  Lon  +81,42      February  2000", 14},
      {"(add one hour for daylight savings time)", 12}, {"Day  Sunrise  Sunset  Moon", 11},
      {"", 14, 0, 6}, {"", 14, 0, 20}, {"PRESS ANY KEY TO RETURN TO MAIN MENU", 15}}},
    {"exit screen", true, "key Q\n",
     {{"", 11, 0, 1}, {"G L O B E V I G I L    3.0", 14}, {"", 11, 0, 21}, {"PRESS ANY KEY TO EXIT", 14}}},
};
// clang-format on

TEST(ScreenColours, EveryTextScreenIsDrawnInItsColours) {
    // All cases share one test, and the trace set in CheckScreen tells which screen a failure
    // belongs to.
    for (const ScreenCase& screen : screens) CheckScreen(screen);
}

}  // namespace
