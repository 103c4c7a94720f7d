// The option key list: keys in white, descriptions in the map's label colour.
#include "vga/option_panel.h"

#include <string>

#include "platform/machine.h"

// Blanks a box over the map, writes a title and one text row per option into it, switching colour
// between key and description, and draws the frames last.
void ShowOptionPanel(Machine& machine, int labelColour) {
    Graphics& g = machine.Draw();
    TextScreen& text = machine.Text();
    g.FilledBox(66, 284, 286, 446, 0);
    text.SetColour(labelColour, 0);
    text.Locate(19, 10);
    text.Print("      MAP OPTION KEYS");
    struct Entry {
        std::string key;
        const char* description;
    };
    // clang-format off
    const Entry entries[] = {
        {std::string(1, char(25)), " - Dimmer"},        {std::string(1, char(24)), " - Brighter"},
        {"1", " - Map #1 (elevation)"},                 {"2", " - Map #2 (natural)"},
        {"T", " - Time Zone lines on/off"},             {"C", " - Cities on/off"},
        {"L", " - Lat/long mouse on/off"},              {"E", " - Elev map color chart"},
    };
    // clang-format on
    int row = 21;
    for (const Entry& e : entries) {
        text.Locate(row++, 10);
        text.SetColour(15, 0);
        text.Print(e.key);
        text.SetColour(labelColour, 0);
        text.Print(e.description);
    }
    // The eight entries end on text row 28, whose 16-pixel cells cover y 432 to 447. Both frames
    // therefore follow the text, which would otherwise cut into this bottom line at 446 and the
    // neighbouring box's top line at 447.
    g.Box(66, 284, 286, 446, 15);
    g.Box(0, 447, 150, 479, 15);
}
