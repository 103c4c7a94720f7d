#include "platform/displays/terminal_input.h"

#include <gtest/gtest.h>

namespace {

// Mouse and wheel events are skipped, so an empty result means only that no key came out, not that
// there were no events.
std::vector<Key> KeysOf(const std::vector<TerminalEvent>& events) {
    std::vector<Key> keys;
    for (const auto& e : events)
        if (e.kind == TerminalEvent::Kind::Key) keys.push_back(e.key);
    return keys;
}

}  // namespace

TEST(TerminalInput, DecodesCharactersAndTheKeysOfEscapeSequences) {
    struct Case {
        const char* bytes;
        std::vector<Key> keys;
    };
    // clang-format off
    const Case cases[] = {
        {"aZ1", {Key::Char('a'), Key::Char('Z'), Key::Char('1')}},
        {"\r\x7f\t", {Key::Char(13), Key::Char(8), Key::Char(9)}},
        {"\x1b[A\x1b[B\x1b[C\x1b[D", {Key::Scan(72), Key::Scan(80), Key::Scan(77), Key::Scan(75)}},
        {"\x1bOA\x1bOH\x1bOF", {Key::Scan(72), Key::Scan(71), Key::Scan(79)}},
        {"\x1b[H\x1b[F\x1b[1~\x1b[4~", {Key::Scan(71), Key::Scan(79), Key::Scan(71), Key::Scan(79)}},
        {"\x1b[5~\x1b[6~", {Key::Scan(73), Key::Scan(81)}},
        {"\x1b[1;5A", {Key::Scan(72)}},             // with a modifier
        {"\x1b[3~x", {Key::Char('x')}},             // Delete has no PC key here: dropped
        {"\xc3\xa9\xe2\x96\x91", {Key::Char(130), Key::Char(176)}},  // e acute, light shade in CP437
        {"\xe2\x82\xac", {}},                       // the euro sign has no CP437 code
    };
    // clang-format on
    for (const auto& c : cases) {
        // A new decoder for each row keeps bytes left over from one case out of the next.
        TerminalInputDecoder decoder;
        EXPECT_EQ(KeysOf(decoder.Decode(c.bytes, false)), c.keys) << c.bytes;
        // Dropped input must be consumed too: Delete and the euro sign give no key, yet may leave
        // nothing behind.
        EXPECT_FALSE(decoder.HasPending()) << c.bytes;
    }
}

TEST(TerminalInput, LoneEscapeWaitsForThePauseAndSequencesMaySplitAcrossReads) {
    // One decoder serves the whole test, because what it holds between calls is the subject.
    TerminalInputDecoder decoder;
    EXPECT_TRUE(decoder.Decode("\x1b", false).empty());
    EXPECT_TRUE(decoder.HasPending());
    // ESC and "[" are still incomplete, so no key may appear until "B" ends the sequence as cursor
    // down, scan code 80.
    EXPECT_EQ(KeysOf(decoder.Decode("[", false)), std::vector<Key>{});
    EXPECT_EQ(KeysOf(decoder.Decode("B", false)), std::vector<Key>{Key::Scan(80)});

    EXPECT_TRUE(decoder.Decode("\x1b", false).empty());
    // No new bytes arrive here; the pause alone releases the held ESC as character 27.
    EXPECT_EQ(KeysOf(decoder.Decode("", true)), std::vector<Key>{Key::Char(27)});
    // Escape typed just before a letter is two keys.
    EXPECT_EQ(KeysOf(decoder.Decode("\x1bq", false)), (std::vector<Key>{Key::Char(27), Key::Char('q')}));
}

TEST(TerminalInput, DecodesSgrMouseReportsWithTheButtonsHeld) {
    TerminalInputDecoder decoder;
    // In the button code 32 marks motion and the low two bits name the button, 3 being none. So 35
    // is a move with nothing held, 32 a drag with the left button, and 2 the right button. A final
    // "m" instead of "M" is a release, which brings the buttons back to 0.
    auto events = decoder.Decode("\x1b[<35;10;5M\x1b[<0;11;6M\x1b[<32;12;6M\x1b[<0;12;6m\x1b[<2;1;1M", false);
    // The loop below indexes the expected table by event number, so a different count has to stop
    // the test here.
    ASSERT_EQ(events.size(), 5u);
    struct Expected {
        int column, row, buttons;
    };
    const Expected expected[] = {{10, 5, 0}, {11, 6, 1}, {12, 6, 1}, {12, 6, 0}, {1, 1, 2}};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, TerminalEvent::Kind::Mouse) << i;
        EXPECT_EQ(events[i].column, expected[i].column) << i;
        EXPECT_EQ(events[i].row, expected[i].row) << i;
        EXPECT_EQ(events[i].buttons, expected[i].buttons) << i;
    }
}

// A terminal that knows no SGR reports (the Linux console) sends each as
// "ESC [ M" and three bytes of the number plus 32; a release names no button.
TEST(TerminalInput, DecodesX10MouseReportsWithoutTakingTheirBytesForKeys) {
    TerminalInputDecoder decoder;
    auto events = decoder.Decode("\x1b[M *%\x1b[M\"+&\x1b[M#+&\x1b[M`!!\x1b[Ma!!q", false);
    struct Expected {
        TerminalEvent::Kind kind;
        int column, row, buttons;
    };
    const Expected expected[] = {
        {TerminalEvent::Kind::Mouse, 10, 5, 1},  // left down
        {TerminalEvent::Kind::Mouse, 11, 6, 3},  // right down as well
        {TerminalEvent::Kind::Mouse, 11, 6, 0},  // released
        {TerminalEvent::Kind::WheelUp, 1, 1, 0},
        {TerminalEvent::Kind::WheelDown, 1, 1, 0},
    };
    ASSERT_EQ(events.size(), std::size(expected) + 1);
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].column, expected[i].column) << i;
        EXPECT_EQ(events[i].row, expected[i].row) << i;
        EXPECT_EQ(events[i].buttons, expected[i].buttons) << i;
    }
    EXPECT_EQ(KeysOf(events), std::vector<Key>{Key::Char('q')});
    // Split across reads it waits for its bytes; cut short by a pause it is dropped whole.
    EXPECT_TRUE(decoder.Decode("\x1b[M ", false).empty());
    EXPECT_EQ(decoder.Decode("*%", false).size(), 1u);
    EXPECT_TRUE(decoder.Decode("\x1b[M ", false).empty());
    EXPECT_TRUE(decoder.Decode("", true).empty());
    EXPECT_FALSE(decoder.HasPending());
}

TEST(TerminalInput, DropsMouseReportsWhoseNumbersNoTerminalCouldSend) {
    struct Case {
        const char* bytes;
    };
    // clang-format off
    const Case cases[] = {
        {"\x1b[<0;2147483647;5M"},     // the largest int: a cell far outside any screen
        {"\x1b[<0;5;99999999999999M"}, // beyond int
        {"\x1b[<99999999999;5;5M"},    // a button code beyond int
        {"\x1b[<0;-3;5M"},             // signed
        {"\x1b[<0;0;5M"},              // cells count from 1
        {"\x1b[<0;5M"},                // a number missing
        {"\x1b[<0;5;5;5M"},            // one too many
    };
    // clang-format on
    for (const auto& c : cases) {
        TerminalInputDecoder decoder;
        auto events = decoder.Decode(c.bytes, false);
        // The message skips the ESC byte, so a failure prints the report as text instead of
        // sending a control sequence to the terminal.
        EXPECT_TRUE(events.empty()) << c.bytes + 1;
        EXPECT_FALSE(decoder.HasPending()) << c.bytes + 1;
        // What follows is read as usual.
        EXPECT_EQ(KeysOf(decoder.Decode("k", false)), std::vector<Key>{Key::Char('k')}) << c.bytes + 1;
    }
}

TEST(TerminalInput, TellsTheWheelFromTheButtonsAndDropsHugeKeyNumbers) {
    TerminalInputDecoder decoder;
    // Codes 64 and 65 have the same low bits as buttons 0 and 1, so a decoder looking only at
    // those would take the wheel for a click.
    auto events = decoder.Decode("\x1b[<64;3;4M\x1b[<65;3;4M\x1b[<0;3;4M", false);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, TerminalEvent::Kind::WheelUp);
    EXPECT_EQ(events[1].kind, TerminalEvent::Kind::WheelDown);
    EXPECT_EQ(events[0].row, 4);
    EXPECT_EQ(events[2].kind, TerminalEvent::Kind::Mouse);
    EXPECT_EQ(events[2].buttons, 1);
    // A key number beyond int is no key at all.
    EXPECT_TRUE(decoder.Decode("\x1b[99999999999999999999~", false).empty());
    EXPECT_FALSE(decoder.HasPending());
}

TEST(TerminalInput, KeepsTheShiftOfCursorAndPagingKeys) {
    struct Case {
        const char* bytes;
        Key key;
        // The modifier parameter is 1 plus a bit mask: 2 is Shift (1 + 1), 5 is Ctrl (1 + 4). Only
        // the former sets the flag, and the scan code stays the same either way.
        bool shifted;
    };
    // clang-format off
    const Case cases[] = {
        {"\x1b[1;2A", Key::Scan(72), true}, {"\x1b[1;2B", Key::Scan(80), true},
        {"\x1b[5;2~", Key::Scan(73), true}, {"\x1b[6;2~", Key::Scan(81), true},
        {"\x1b[1;5A", Key::Scan(72), false}, {"\x1b[A", Key::Scan(72), false},
    };
    // clang-format on
    for (const auto& c : cases) {
        TerminalInputDecoder decoder;
        auto events = decoder.Decode(c.bytes, false);
        ASSERT_EQ(events.size(), 1u) << c.bytes + 1;
        EXPECT_EQ(events[0].key, c.key) << c.bytes + 1;
        EXPECT_EQ(events[0].shifted, c.shifted) << c.bytes + 1;
    }
}

TEST(TerminalInput, TakesTheTerminalsAnswersApartFromTheKeysAroundThem) {
    TerminalInputDecoder decoder;
    // A kitty graphics reply, a window size, the largest sixel and the device attributes between keys, split across reads.
    std::vector<TerminalEvent> events = decoder.Decode("a\x1b_Gi=31;O", false);
    EXPECT_TRUE(decoder.HasPending());
    for (TerminalEvent& event : decoder.Decode("K\x1b\\\x1b[6;13;6tb\x1b[?2;0;1000;1000S\x1b[?63;4c\x1b[A", false)) events.push_back(event);
    std::vector<std::string> answers;
    for (const TerminalEvent& event : events)
        if (event.kind == TerminalEvent::Kind::Answer) answers.push_back(event.answer);
    EXPECT_EQ(answers, (std::vector<std::string>{"\x1b_Gi=31;OK\x1b\\", "\x1b[6;13;6t", "\x1b[?2;0;1000;1000S", "\x1b[?63;4c"}));
    EXPECT_EQ(KeysOf(events), (std::vector<Key>{Key::Char('a'), Key::Char('b'), Key::Scan(72)}));
    EXPECT_FALSE(decoder.HasPending());

    // Alt+P typed alone is Escape and P once the input pauses; a string no terminal sends is dropped.
    EXPECT_TRUE(decoder.Decode("\x1bP", false).empty());
    EXPECT_EQ(KeysOf(decoder.Decode("", true)), (std::vector<Key>{Key::Char(27), Key::Char('P')}));
    EXPECT_TRUE(KeysOf(decoder.Decode("\x1b_" + std::string(TerminalInputDecoder::MaxAnswerBytes - 2, 'x'), false)).empty());
    EXPECT_EQ(KeysOf(decoder.Decode("\x1b\\q", false)), (std::vector<Key>{Key::Char(27), Key::Char('\\'), Key::Char('q')}));
}
