/*
 * Checks how one typed line is split into number and text fields, and how a prompt reads such a
 * line from the keyboard. Typed turns a string into key codes, Rig puts them behind a KeyFeeder
 * inside a Machine, and EnterNumbers or EnterText then takes them one per input collection. The
 * tests judge the returned value, the screen rows and the beeps counted by the display. Reading
 * past the prepared keys throws, so an entry that fails to finish cannot wait forever.
 */
#include "platform/line_entry.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "platform/displays/display.h"
#include "platform/machine.h"
#include "platform/script_runner.h"

namespace {

TEST(SplitEntryLine, SplitsAtCommasIntoNumbersAndTexts) {
    using F = Field;
    const auto split = SplitEntryLine(" 21, 45", {F::Number, F::Number});
    ASSERT_TRUE(split);
    EXPECT_EQ(std::get<float>((*split)[0]), 21.0f);
    EXPECT_EQ(std::get<float>((*split)[1]), 45.0f);

    const auto mixed = SplitEntryLine("-26,8.5,  Perth WA ", {F::Number, F::Number, F::Text});
    ASSERT_TRUE(mixed);
    EXPECT_EQ(std::get<float>((*mixed)[1]), 8.5f);
    EXPECT_EQ(std::get<std::string>((*mixed)[2]), "Perth WA");

    const auto empty = SplitEntryLine("", {F::Text});
    ASSERT_TRUE(empty) << "RETURN alone is an empty text";
    EXPECT_EQ(std::get<std::string>((*empty)[0]), "");
    const auto words = SplitEntryLine("5 west", {F::Text});
    ASSERT_TRUE(words);
    EXPECT_EQ(std::get<std::string>((*words)[0]), "5 west");
}

// A refused line gives no result at all: too few or too many fields, an empty number field, and
// numbers that are not finite or out of range all count. A comma splits even a lone text field, so
// "Cleveland, OH" has one field too many.
TEST(SplitEntryLine, RefusesLinesOfTheWrongShape) {
    using F = Field;
    struct Case {
        const char* line;
        std::vector<Field> fields;
    };
    // clang-format off
    const Case cases[] = {
        {"21", {F::Number, F::Number}},          {"21,45,3", {F::Number, F::Number}},
        {"", {F::Number, F::Number}},            {"", {F::Number}},
        {"21,", {F::Number, F::Number}},         {"x,45", {F::Number, F::Number}},
        {"--5", {F::Number}},                    {"1e999", {F::Number}},
        {"nan", {F::Number}},                    {"inf", {F::Number}},
        {"5 west", {F::Number}},                 {"Cleveland, OH", {F::Text}},
        {"say \"hi\"", {F::Text}},               {"\x07", {F::Number}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_FALSE(SplitEntryLine(c.line, c.fields)) << '"' << c.line << '"';
    // Exponent form is accepted as long as the value fits: 1e9 is within a float, 1e999 above is
    // not.
    EXPECT_TRUE(SplitEntryLine("1e9", {F::Number}));
}

// A display that hands the machine one prepared key per input collection.
class KeyFeeder : public Display {
public:
    struct OutOfKeys {};
    KeyFeeder(std::deque<Key> keys, int& beeps) : m_keys(std::move(keys)), m_beeps(beeps) {}
    void Present(const Frame&) override {}
    void CollectInput(InputQueue& input, double) override {
        if (m_keys.empty()) throw OutOfKeys{};
        input.PushKey(m_keys.front());
        m_keys.pop_front();
    }
    void Beep() override { ++m_beeps; }

private:
    std::deque<Key> m_keys;
    int& m_beeps;
};

std::deque<Key> Typed(std::string_view text) {
    std::deque<Key> keys;
    for (char c : text) keys.push_back(c == '\n' ? Key::Char(Ascii::Enter) : (c == '\b' ? Key::Char(Ascii::Backspace) : Key::Char(static_cast<uint8_t>(c))));
    return keys;
}

struct Rig {
    explicit Rig(std::deque<Key> keys)
        : machine(std::make_unique<KeyFeeder>(std::move(keys), beeps), PcClock(PcClock::Source::Virtual, 0), FileSystem(".", ".")) {}
    // An all-blank row comes back empty: find_last_not_of gives npos, and npos + 1 wraps to 0.
    std::string Row(int row) {
        std::string text = machine.Text().RowText(row);
        return text.erase(text.find_last_not_of(' ') + 1);
    }
    // Stands before machine so that it is initialised first and outlives the display that counts
    // into it by reference.
    int beeps = 0;
    Machine machine;
};

TEST(LineEntry, PromptsEchoesAndReturnsTheNumbers) {
    // The backspace takes back the second 7, so the line ends as 8,17.
    Rig rig(Typed("8,177\b\n"));
    const std::optional<std::vector<float>> numbers = EnterNumbers(rig.machine, "Enter HH,MM  ", 2);
    EXPECT_EQ(numbers, (std::vector<float>{8, 17}));
    EXPECT_EQ(rig.Row(1), "Enter HH,MM  8,17");
    EXPECT_EQ(rig.machine.Text().CursorRow(), 2);
}

TEST(LineEntry, RefusesAWrongShapeAndAsksAgain) {
    // One field is too few and x is no number, so two refusals each add a message row and a new
    // prompt row before 12,30 is taken.
    Rig rig(Typed("8\nx,1\n12,30\n"));
    EXPECT_EQ(EnterNumbers(rig.machine, "Enter HH,MM  ", 2), (std::vector<float>{12, 30}));
    EXPECT_EQ(rig.Row(1), "Enter HH,MM  8");
    EXPECT_EQ(rig.Row(2), RedoMessage);
    EXPECT_EQ(rig.Row(3), "Enter HH,MM  x,1");
    EXPECT_EQ(rig.Row(4), RedoMessage);
    EXPECT_EQ(rig.Row(5), "Enter HH,MM  12,30");
}

TEST(LineEntry, EditingKeysAndTheLengthLimit) {
    std::deque<Key> keys = Typed("abc");
    keys.push_back(Key::Char(Ascii::Escape));  // erases the whole line
    keys.push_back(Key::Scan(Scan::Left));     // extended keys are ignored
    keys.push_back(Key::Char(Ascii::Tab));
    for (Key k : Typed("\b\bok\n")) keys.push_back(k);
    Rig rig(keys);
    EXPECT_EQ(EnterText(rig.machine, "COMMENT: "), "ok");
    EXPECT_EQ(rig.Row(1), "COMMENT: ok");

    // Each 7 beyond the limit is dropped with a beep, and Enter still ends the full line.
    Rig longLine(Typed(std::string(MaxEntryLength + 3, '7') + "\n"));
    EXPECT_EQ(EnterText(longLine.machine, ""), std::string(MaxEntryLength, '7'));
    EXPECT_EQ(longLine.beeps, 3);
}

TEST(LineEntry, EscapeOnAnEmptyLineLeavesTheEntry) {
    struct Case {
        const char* name;
        std::string typedBeforeEscapes;
        int escapes;
    };
    // An Escape on a line with text in it just erases the text, so "12,3" needs a second one to
    // leave.
    const Case cases[] = {
        {"at once", "", 1},
        {"after erasing a line", "12,3", 2},
        {"after backspacing a line away", "7\b", 1},
        {"after a refused line", "x\n", 1},
    };
    for (const Case& c : cases) {
        std::deque<Key> keys = Typed(c.typedBeforeEscapes);
        for (int i = 0; i < c.escapes; ++i) keys.push_back(Key::Char(Ascii::Escape));
        Rig rig(keys);  // nothing after the last Escape: reading on would run out of keys
        EXPECT_EQ(EnterNumbers(rig.machine, "Enter HH,MM  ", 2), std::nullopt) << c.name;
    }
}

}  // namespace
