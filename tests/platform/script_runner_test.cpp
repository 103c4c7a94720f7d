/*
 * Checks the language of test scripts and the runner that plays one into a running program.
 * ParseScript turns the text into actions or into one message that names the line. A
 * HeadlessMachine carries the actions out at the points where the program waits or polls, and ends
 * the program by throwing a ScriptStop, which RunUntilStop catches, so the test programs may loop
 * forever. The status tells the outcome: 0 after the last line, 1 for an output file that cannot
 * be written, 2 for a bad line, 3 for a failed expect.
 */
#include "platform/script_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "platform/machine.h"
#include "support/headless_machine.h"
#include "support/run_program.h"

using testing::HasSubstr;

namespace {

constexpr double Noon2024June15 = 63'854'049'600.0;  // seconds since 0001-01-01

std::unique_ptr<HeadlessMachine> ScriptedMachine(const std::string& script, double startSeconds = Noon2024June15) {
    return std::make_unique<HeadlessMachine>(FileSystem(".", "."), startSeconds, script);
}

// Runs program on machine until the script stops it; returns how it stopped.
ScriptStop RunUntilStop(Machine& machine, const std::function<void(Machine&)>& program) {
    try {
        program(machine);
    } catch (const ScriptStop& stop) {
        return stop;
    }
    // A program that returns by itself is a failure of the test; the empty stop merely lets the
    // caller go on to its own checks.
    ADD_FAILURE() << "the program ended before the script";
    return {};
}

// A program that echoes every key on row 1 ("GOT 65"), forever.
void EchoKeys(Machine& machine) {
    while (true) {
        Key key = machine.WaitKey();
        machine.Text().Locate(1, 1);
        // The text is written over the previous one without clearing, so the padding wipes
        // leftovers: after "GOT 120" the blanks of "GOT 65  " cover the last 0.
        machine.Text().Print("GOT " + std::to_string(key.code) + (key.extended ? "X " : "  "));
    }
}

// Counts from midnight, so differences hold as long as a test does not cross it; the tests start
// around noon.
double Seconds(Machine& machine) { return machine.Clock().Read().secondsSinceMidnight; }

}  // namespace

TEST(ScriptParse, RefusesBadLinesNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"key A\njump 3\n", "script.txt: line 2: unknown action \"jump\""},
        {"# comment\n\nkey NOPE\n", "script.txt: line 3: key needs one key name"},
        {"key\n", "script.txt: line 1: key needs one key name"},
        {"key A B\n", "script.txt: line 1: key needs one key name"},
        {"wait -1\n", "script.txt: line 1: wait needs a number of seconds"},
        {"wait soon\n", "script.txt: line 1: wait needs a number of seconds"},
        {"wait nan\n", "script.txt: line 1: wait needs a number of seconds"},
        {"mouse 10\n", "script.txt: line 1: mouse needs two whole numbers"},
        {"mouse 1.5 2\n", "script.txt: line 1: mouse needs two whole numbers"},
        {"mouse 99999999999 2\n", "script.txt: line 1: mouse needs two whole numbers"},
        {"wait 1e400\n", "script.txt: line 1: wait needs a number of seconds"},
        {"wait 1e300\n", "script.txt: line 1: wait needs a number of seconds"},
        {"wait inf\n", "script.txt: line 1: wait needs a number of seconds"},
        {"wait 3155760000.5\n", "script.txt: line 1: wait needs a number of seconds"},  // over 100 years
        {"shot\n", "script.txt: line 1: shot needs one file name"},
        {"text a b\n", "script.txt: line 1: text needs one file name"},
        {"type\n", "script.txt: line 1: type needs a text"},
        {"expect\n", "script.txt: line 1: expect needs a text"},
        {"KEY A\n", "script.txt: line 1: unknown action \"KEY\""},
    };
    for (const auto& c : cases) {
        ParsedScript parsed = ParseScript("script.txt", c.script);
        EXPECT_THAT(parsed.Reason(), HasSubstr(c.message)) << c.script;
        EXPECT_FALSE(parsed.HasValue()) << c.script;
    }
    // A wait of 100 years is the longest.
    EXPECT_EQ(ParseScript("script.txt", "wait 3155760000\n").Reason(), "");
    // A NUL byte is no key name either.
    EXPECT_THAT(ParseScript("script.txt", std::string_view("key A\nkey \0\n", 11)).Reason(),
                HasSubstr("script.txt: line 2: key needs one key name"));
}

TEST(ScriptParse, ReadsEveryActionWithCommentsAndWindowsLineEnds) {
    // A # starts a comment at the head of a line and after the arguments of wait and text, but it
    // is itself the key in "key #" and part of the text in expect and type. A carriage return
    // before the line end is dropped, or "esc" would not match a key name.
    ParsedScript parsed = ParseScript("s",
                                      "  # setup\r\nkey esc\r\nkey #\nwait 2.5  # let it run\nmouse 3 -4\n"
                                      "shot out.png\ntext out.txt # dump\nexpect Q  Quit # not a comment\n"
                                      "line 21,45\nline\ntype a#b\n");
    ASSERT_EQ(parsed.Reason(), "");
    const std::vector<ScriptAction>& actions = parsed.Value();
    ASSERT_EQ(actions.size(), 10u);
    EXPECT_EQ(actions[0].keys, std::vector<Key>{Key::Char(27)});
    EXPECT_EQ(actions[0].lineNumber, 2);
    EXPECT_EQ(actions[1].keys, std::vector<Key>{Key::Char('#')});
    EXPECT_EQ(actions[2].seconds, 2.5);
    EXPECT_EQ(actions[3].x, 3);
    EXPECT_EQ(actions[3].y, -4);
    EXPECT_EQ(actions[4].argument, "out.png");
    EXPECT_EQ(actions[5].argument, "out.txt");
    EXPECT_EQ(actions[6].argument, "Q  Quit # not a comment");
    // Five characters and the Enter that line adds; type adds none.
    EXPECT_EQ(actions[7].keys.size(), 6u);
    EXPECT_EQ(actions[7].keys.back(), Key::Char(13));
    EXPECT_EQ(actions[8].keys, std::vector<Key>{Key::Char(13)});
    EXPECT_EQ(actions[9].keys, (std::vector<Key>{Key::Char('a'), Key::Char('#'), Key::Char('b')}));
}

TEST(ScriptRunner, DeliversKeysInOrderAndStopsWithStatusZeroAfterTheLastLine) {
    // type gives one key per character and line adds Enter, so the fifteen lines make 18 keys. Key
    // names may be in either case.
    auto machine = ScriptedMachine(
        "key ESC\nkey p\ntype Ab\nline 1,\nkey UP\nkey pgdn\nkey SPACE\nkey BACKSPACE\n"
        "key TAB\nkey HOME\nkey END\nkey LEFT\nkey RIGHT\nkey DOWN\nkey PGUP\n");
    std::vector<Key> keys;
    ScriptStop stop = RunUntilStop(*machine, [&](Machine& m) {
        while (true) keys.push_back(m.WaitKey());
    });
    EXPECT_EQ(stop.status, 0);
    const std::vector<Key> expected = {
        Key::Char(27), Key::Char('p'), Key::Char('A'), Key::Char('b'), Key::Char('1'), Key::Char(','),
        Key::Char(13), Key::Scan(72), Key::Scan(81), Key::Char(32), Key::Char(8), Key::Char(9),
        Key::Scan(71), Key::Scan(79), Key::Scan(75), Key::Scan(77), Key::Scan(80), Key::Scan(73)};
    EXPECT_EQ(keys, expected);
}

TEST(ScriptRunner, EachActionSeesTheScreenThePreviousOneLedTo) {
    auto pass = ScriptedMachine("key A\nexpect GOT 65\nkey UP\nexpect GOT 72X\n");
    EXPECT_EQ(RunUntilStop(*pass, EchoKeys).status, 0);

    auto fail = ScriptedMachine("key A\n\nexpect GOT 66\nkey B\n");
    ScriptStop stop = RunUntilStop(*fail, EchoKeys);
    EXPECT_EQ(stop.status, 3);
    EXPECT_THAT(stop.message, HasSubstr("script.txt: line 3: expected \"GOT 66\""));
    EXPECT_THAT(stop.message, HasSubstr("|GOT 65"));  // and what the screen showed instead
}

TEST(ScriptRunner, ABadLineStopsAtTheFirstIdlePointWithStatusTwo) {
    auto machine = ScriptedMachine("key A\nkey ALT\n");
    int keys = 0;
    ScriptStop stop = RunUntilStop(*machine, [&](Machine& m) {
        while (true) {
            m.WaitKey();
            ++keys;
        }
    });
    EXPECT_EQ(stop.status, 2);
    EXPECT_EQ(stop.message, "script.txt: line 2: key needs one key name (a character, ESC, ENTER, ...)");
    EXPECT_EQ(keys, 0);
}

TEST(ScriptRunner, WaitMovesTheVirtualClockSecondBySecondWhileTheProgramPolls) {
    // If the clock jumped to the end of the wait at once, the program would see one change of
    // second instead of 3600.
    auto machine = ScriptedMachine("wait 3600\nexpect TICK\n");
    double start = Seconds(*machine);
    int ticks = 0;
    auto realStart = std::chrono::steady_clock::now();
    ScriptStop stop = RunUntilStop(*machine, [&](Machine& m) {
        std::string last = m.Clock().Read().timeText;
        while (true) {
            if (m.PollKey()) continue;
            std::string now = m.Clock().Read().timeText;
            if (now != last) {
                ++ticks;
                last = now;
                m.Text().Locate(1, 1);
                m.Text().Print("TICK");
            }
        }
    });
    EXPECT_EQ(stop.status, 0) << stop.message;
    EXPECT_EQ(ticks, 3600);  // the program saw every second go by
    EXPECT_DOUBLE_EQ(Seconds(*machine) - start, 3600);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(30));  // never waits in real time
}

TEST(ScriptRunner, ALineWaitsUntilTheProgramHasAnsweredThePreviousOne) {
    // Like the map loop: poll first, then answer the pointer and the clock,
    // poll again, and only then wait.
    auto machine = ScriptedMachine("mouse 5 6\nmouse 7 8\nexpect AT 7,8 12:00:00\nwait 1\nexpect AT 7,8 12:00:01\n");
    machine->MouseDriver().SetColumnRange(0, 639);
    machine->MouseDriver().SetRowRange(0, 479);
    ScriptStop stop = RunUntilStop(*machine, [](Machine& m) {
        while (true) {
            m.PollKey();
            const MouseState at = m.MouseDriver().Position();
            m.Text().Locate(1, 1);
            m.Text().Print("AT " + std::to_string(at.x) + "," + std::to_string(at.y) + " " + m.Clock().Read().timeText);
            // The row is up to date from here on. At the poll that opens the loop it still shows
            // the state before the last action, so an expect checked there would read the old
            // position or time.
            m.PollKey();
            m.WaitForEvent();
        }
    });
    EXPECT_EQ(stop.status, 0) << stop.message;
}

TEST(ScriptRunner, FractionalWaitsStopAtTheirEndAndSleepsCountTowardThem) {
    // From 0.5 s the wait runs to 1.75 s, which passes one full second, at 1.0.
    auto fractional = ScriptedMachine("wait 1.25\n", Noon2024June15 + 0.5);
    double start = Seconds(*fractional);
    int events = 0;
    ScriptStop stop = RunUntilStop(*fractional, [&](Machine& m) {
        while (true) {
            m.WaitForEvent();
            ++events;
        }
    });
    EXPECT_EQ(stop.status, 0);
    EXPECT_DOUBLE_EQ(Seconds(*fractional) - start, 1.25);
    EXPECT_EQ(events, 1);  // the change of second after 0.5 s; the end of the wait is no event

    auto sleeping = ScriptedMachine("wait 10\n");
    start = Seconds(*sleeping);
    stop = RunUntilStop(*sleeping, [](Machine& m) {
        while (true) m.Sleep(4);
    });
    EXPECT_EQ(stop.status, 0);
    EXPECT_DOUBLE_EQ(Seconds(*sleeping) - start, 12);  // three sleeps of 4 s cover the wait of 10
}

TEST(ScriptRunner, MouseLineMovesThePointerWithinItsRange) {
    // The range set below limits the second move: 5000 becomes 639 and -3 becomes 0.
    auto machine = ScriptedMachine("mouse 100 200\nmouse 5000 -3\n");
    machine->SetMode(ScreenMode::Vga);
    machine->MouseDriver().SetColumnRange(0, 639);
    machine->MouseDriver().SetRowRange(0, 479);
    std::vector<std::pair<int, int>> seen;
    ScriptStop stop = RunUntilStop(*machine, [&](Machine& m) {
        while (true) {
            m.WaitForEvent();
            seen.emplace_back(m.MouseDriver().Position().x, m.MouseDriver().Position().y);
        }
    });
    EXPECT_EQ(stop.status, 0);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{100, 200}, {639, 0}}));
}

TEST(ScriptRunner, TextDumpHoldsEveryRowAtFullWidth) {
    TempDir dir;
    std::string file = (dir.Root() / "screen.txt").string();
    auto machine = ScriptedMachine("key x\ntext " + file + "\n");
    machine->SetMode(ScreenMode::Cga);
    EXPECT_EQ(RunUntilStop(*machine, EchoKeys).status, 0);
    std::vector<std::string> rows = ReadTextDump(file);
    ASSERT_EQ(rows.size(), 25u);
    // x has code 120, and its 7 characters of echo leave 33 blanks in a row of 40.
    EXPECT_EQ(rows[0], "GOT 120" + std::string(33, ' '));
    for (const auto& row : rows) EXPECT_EQ(row.size(), 40u);
}

TEST(ScriptRunner, ShotIsAnIndexedPngOfTheAttributesWithTheCurrentPalette) {
    TempDir dir;
    std::string vgaFile = (dir.Root() / "vga.png").string(), textFile = (dir.Root() / "text.png").string();
    // The first shot is taken while the program waits in the VGA mode. The key t then lets it go
    // on to the text mode, where the second wait gives the second shot.
    auto machine = ScriptedMachine("shot " + vgaFile + "\nkey t\nshot " + textFile + "\n");
    ScriptStop stop = RunUntilStop(*machine, [](Machine& m) {
        m.SetMode(ScreenMode::Vga);
        m.Draw().SetPixel(639, 0, 12);
        m.Draw().SetPixel(3, 479, 5);
        m.VgaCard().SetPalette(5, Rgb666{63, 42, 1});
        m.WaitKey();
        m.SetMode(ScreenMode::Text25);
        m.Text().SetColour(15, 4);
        m.Text().Print(std::string(80, '\xDB'));  // full blocks: every pixel of row 1 in colour 15
        m.WaitKey();
    });
    EXPECT_EQ(stop.status, 0) << stop.message;

    IndexedImage vga = ReadIndexedPng(vgaFile);
    ASSERT_EQ(vga.width, 640);
    ASSERT_EQ(vga.height, 480);
    ASSERT_EQ(vga.palette.size(), 16u);
    EXPECT_EQ(vga.At(639, 0), 12);
    EXPECT_EQ(vga.At(3, 479), 5);
    EXPECT_EQ(vga.At(4, 479), 0);
    // The picture keeps attributes as indices, with colours in its palette alone; six-bit 63, 42
    // and 1 become 255, 170 and 4.
    EXPECT_EQ(vga.palette[5], (std::array<uint8_t, 3>{255, 170, 4}));

    IndexedImage text = ReadIndexedPng(textFile);
    ASSERT_EQ(text.width, 640);
    ASSERT_EQ(text.height, 400);
    EXPECT_EQ(text.At(0, 0), 15);
    EXPECT_EQ(text.At(639, 15), 15);
    EXPECT_EQ(text.At(0, 16), 0);
    EXPECT_EQ(text.palette[15], (std::array<uint8_t, 3>{255, 255, 255}));
}

TEST(ScriptRunner, ScriptTextIsUtf8BothWays) {
    TempDir dir;
    std::string file = (dir.Root() / "screen.txt").string();
    // C2 B0 is the degree sign in UTF-8. It is typed as one key, matched by expect and written
    // back as the same two bytes.
    auto machine = ScriptedMachine("type 41\xC2\xB0\nexpect 41\xC2\xB0\ntext " + file + "\n");
    ScriptStop stop = RunUntilStop(*machine, [](Machine& m) {
        std::string typed;
        while (true) {
            typed += static_cast<char>(m.WaitKey().code);
            m.Text().Locate(1, 1);
            m.Text().Print(typed);
        }
    });
    EXPECT_EQ(stop.status, 0) << stop.message;
    // Three columns of text and 77 blanks fill the 80 columns, though the row is 81 bytes long.
    EXPECT_EQ(ReadTextDump(file)[0], "41\xC2\xB0" + std::string(77, ' '));  // the degree sign, code 248 on the screen
}

TEST(ScriptRunner, AnOutputFileThatCannotBeWrittenStopsWithStatusOne) {
    auto machine = ScriptedMachine("text /nonexistent-dir/screen.txt\n");
    ScriptStop stop = RunUntilStop(*machine, EchoKeys);
    EXPECT_EQ(stop.status, 1);
    EXPECT_THAT(stop.message, HasSubstr("script.txt: line 1: cannot write"));
}
