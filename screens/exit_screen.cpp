// The exit screen: a frame of stars around the program's usage and
// distribution notice, the title over its first line, and the key prompt.
#include "screens/exit_screen.h"

#include <array>
#include <cassert>
#include <string>

#include "platform/dos/format.h"
#include "platform/machine.h"

namespace {

constexpr size_t NoticeWidth = 69;  // between the two stars of a notice line

const char* const FrameLine = "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *";

// Nineteen lines; the empty ones are blank between their stars, and the
// title is written over the first.
const std::array<const char*, 19> NoticeLines = {
    "",
    "",
    "WORLD DAY AND NIGHT MAP  -  SUN AND MOON ALMANAC",
    "",
    "It shows the sunlit and the dark half of the world for any date",
    "and time, with sunrise, sunset, the phase of the Moon and the",
    "seasons for the place you choose.",
    "",
    "",  // where the settings are kept: two lines of KeptSettingsLines
    "",
    "",
    "You may copy and share this program freely, complete and",
    "unchanged, with its data files. It comes without warranty of any",
    "kind; its times and positions are approximate, not for navigation.",
    "",
    "Press H in the main menu for help on every screen.",
    "Thank you for keeping watch over the globe.",
    "",
    "Clear skies!",
};

std::string NoticeLine(const std::string& text) {
    assert(text.size() <= NoticeWidth);
    const size_t left = (NoticeWidth - text.size()) / 2;
    std::string line(NoticeWidth + 2, ' ');
    line.front() = line.back() = '*';
    line.replace(1 + left, text.size(), text);
    return line;
}

void PrintFramed(TextScreen& text, const std::string& line) { text.PrintLine(Format("     &", {line})); }

// The notice lines 9 and 10: where the settings and highlighted locations
// are kept, a folder too long for its line cut at its start.
constexpr size_t KeptSettingsLine = 8;
std::array<std::string, 2> KeptSettingsLines(const SettingsPlace& place) {
    const std::string stay = "Your settings and highlighted locations stay in small files in";
    if (!place.kept)
        return {"Your settings and highlighted locations were not kept: they",
                "have no folder, as the home folder does not exist."};
    if (place.folder.empty()) return {stay, "the working directory and are read again at the next start."};
    const std::string after = " and are read again at the next start.";
    const std::string& folder = place.folder;
    const size_t room = NoticeWidth - after.size();
    return {stay, (folder.size() <= room ? folder : "..." + folder.substr(folder.size() - (room - 3))) + after};
}

}  // namespace

void ExitScreen(Machine& machine) {
    machine.SetMode(ScreenMode::Text25);
    TextScreen& text = machine.Text();
    text.SetColour(11, 0);
    text.Clear();
    PrintFramed(text, FrameLine);
    const std::array<std::string, 2> kept = KeptSettingsLines(machine.KeptSettingsPlace());
    for (size_t i = 0; i < NoticeLines.size(); ++i) {
        const bool keptLine = i >= KeptSettingsLine && i < KeptSettingsLine + kept.size();
        PrintFramed(text, NoticeLine(keptLine ? kept[i - KeptSettingsLine] : NoticeLines[i]));
    }
    PrintFramed(text, FrameLine);
    text.SetColour(14, 0);
    text.Locate(23, 1);
    text.Print("                              PRESS ANY KEY TO EXIT");
    text.Locate(2, 28);
    text.Print("G L O B E V I G I L    3.0");
}
