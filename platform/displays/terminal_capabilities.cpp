// The terminal's abilities from its terminfo description.
#include "platform/displays/terminal_capabilities.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

// term.h defines its capability names as macros: it comes last.
#include <term.h>

namespace {

// What the user can run instead of the terminal display; with TERM=dumb the
// whole message fits one line of 80 columns.
constexpr const char* OtherWays = "use --print or --render (see --help)";

constexpr int DirectColours = 1 << 24;

ColourDepth DepthOf(int colours, const char* colorTerm) {
    const std::string_view promise = colorTerm ? colorTerm : "";
    if (promise == "truecolor" || promise == "24bit" || colours >= DirectColours) return ColourDepth::TrueColour;
    if (colours >= 256) return ColourDepth::Palette256;
    if (colours >= 16) return ColourDepth::Palette16;
    return ColourDepth::Palette8;
}

// Whether the description loaded has this string capability.
bool HasString(const char* name) {
    const char* value = tigetstr(name);
    return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

// The loaded description's string capability with one parameter, or empty.
std::string StringWith(const char* name, int parameter) {
    if (!HasString(name)) return {};
    const char* value = tiparm(tigetstr(name), parameter);
    return value ? value : "";
}

// A steady underline, DECSCUSR's shape 4.
constexpr int UnderlineShape = 4;

}  // namespace

Result<TerminalCapabilities> TerminalCapabilitiesOf(const char* term, const char* colorTerm) {
    if (term == nullptr || *term == '\0')
        return Refusal{"TERM is not set; set it, or " + std::string(OtherWays)};
    const std::string cannotPlaceTheCursor = "TERM=" + std::string(term) + " cannot place the cursor; " + OtherWays;
    // With an error out-parameter, setupterm neither prints nor exits. It
    // fails with 1 for a printing terminal, 0 for a name it has no (or only
    // a generic) description of, -1 when it finds no database.
    int error = 0;
    if (setupterm(term, STDOUT_FILENO, &error) != 0) {
        if (error == 1) return Refusal{cannotPlaceTheCursor};
        if (error == 0)
            return Refusal{"no terminfo description of TERM=" + std::string(term) + "; set another TERM, or " + OtherWays};
        return Refusal{"no terminfo database found; " + std::string(OtherWays)};
    }
    const bool addressing = HasString("cup");
    TerminalCapabilities capabilities;
    capabilities.colours = DepthOf(tigetnum("colors"), colorTerm);
    capabilities.mouse = HasString("kmous");
    capabilities.alternateScreen = HasString("smcup");
    if (HasString("Se")) {
        capabilities.underlineCursor = StringWith("Ss", UnderlineShape);
        capabilities.cursorShapeReset = StringWith("Se", 0);
    }
    del_curterm(cur_term);
    if (!addressing) return Refusal{cannotPlaceTheCursor};
    return capabilities;
}

Result<TerminalCapabilities> CapabilitiesOfThisTerminal() { return TerminalCapabilitiesOf(std::getenv("TERM"), std::getenv("COLORTERM")); }
