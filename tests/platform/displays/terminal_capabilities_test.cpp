/*
 * Checks what TerminalCapabilitiesOf makes of a terminal's name and its COLORTERM value: colour
 * depth, mouse, alternate screen and cursor shape sequences, or the reason for refusing the
 * terminal. Both tests first point TERMINFO at fake descriptions, then walk a table of cases. The
 * environment belongs to the whole process, so the guard must be set up before the first lookup
 * and outlive the last.
 */
#include "platform/displays/terminal_capabilities.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/fake_terminfo.h"

using testing::HasSubstr;

namespace {

// The fake descriptions named by TERMINFO in this process while it lives.
class TerminfoNamed {
public:
    TerminfoNamed() {
        // Copied at once, since the setenv below may invalidate what getenv returned. An unset
        // variable leaves nullopt, which the destructor tells apart from one set to an empty
        // string.
        if (const char* old = std::getenv("TERMINFO")) m_old = old;
        setenv("TERMINFO", m_terminfo.Directory().c_str(), 1);
    }
    ~TerminfoNamed() {
        if (m_old) setenv("TERMINFO", m_old->c_str(), 1);
        else unsetenv("TERMINFO");
    }

private:
    // The destructor's body runs before its members are destroyed, so TERMINFO no longer names
    // this directory when it goes.
    FakeTerminfo m_terminfo;
    std::optional<std::string> m_old;
};

}  // namespace

TEST(TerminalCapabilities, ReadsColoursMouseAndAlternateScreenFromTheDescription) {
    TerminfoNamed terminfo;
    struct Case {
        const char* term;
        const char* colorTerm;
        ColourDepth colours;
        bool mouse, alternateScreen;
    };
    // clang-format off
    const Case cases[] = {
        {"gv-plain", nullptr, ColourDepth::Palette8, false, false},  // no colours said: the basic eight
        {"gv-8", nullptr, ColourDepth::Palette8, false, false},
        {"gv-8", "truecolor", ColourDepth::TrueColour, false, false},
        {"gv-16", nullptr, ColourDepth::Palette16, true, true},
        {"gv-256", nullptr, ColourDepth::Palette256, true, true},
        {"gv-256", "24bit", ColourDepth::TrueColour, true, true},
        {"gv-256", "yes", ColourDepth::Palette256, true, true},
        {"gv-256", "", ColourDepth::Palette256, true, true},
        {"gv-direct", nullptr, ColourDepth::TrueColour, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term) + " COLORTERM=" + (c.colorTerm ? c.colorTerm : "(unset)"));
        const Result<TerminalCapabilities> read = TerminalCapabilitiesOf(c.term, c.colorTerm);
        ASSERT_TRUE(read.HasValue()) << read.Reason();
        EXPECT_EQ(read.Value().colours, c.colours);
        EXPECT_EQ(read.Value().mouse, c.mouse);
        EXPECT_EQ(read.Value().alternateScreen, c.alternateScreen);
        // Only gv-256 is expected to give cursor shape sequences; for the others both strings are
        // empty, whatever COLORTERM says.
        const bool shapes = std::string(c.term) == "gv-256";
        EXPECT_EQ(read.Value().underlineCursor, shapes ? "\x1b[4 q" : "");
        EXPECT_EQ(read.Value().cursorShapeReset, shapes ? "\x1b[0 q" : "");
    }
}

TEST(TerminalCapabilities, RefusesATerminalThatCannotPlaceTheCursorNamingTheOtherWays) {
    TerminfoNamed terminfo;
    struct Case {
        const char* term;
        const char* why;
    };
    const Case cases[] = {
        {nullptr, "TERM is not set"},
        {"", "TERM is not set"},
        {"gv-nocup", "TERM=gv-nocup cannot place the cursor"},
        {"gv-print", "TERM=gv-print cannot place the cursor"},
        {"gv-unknown", "no terminfo description of TERM=gv-unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term ? c.term : "(unset)");
        // Even a promise of true colour doesn't make up for a description that can't place the
        // cursor.
        const Result<TerminalCapabilities> read = TerminalCapabilitiesOf(c.term, "truecolor");
        ASSERT_FALSE(read.HasValue());
        EXPECT_THAT(read.Reason(), HasSubstr(c.why));
        EXPECT_THAT(read.Reason(), HasSubstr("--print "));
        EXPECT_THAT(read.Reason(), HasSubstr("--render "));
        // The reason stays on one line although it names two other ways.
        EXPECT_EQ(read.Reason().find('\n'), std::string::npos);
    }
}
