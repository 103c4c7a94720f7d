// The framed box of present settings that both menus show.
#pragma once

class Machine;
struct ProgramState;

enum class SettingsBoxStyle {
    MainMenu,    // title in the top line, rows 3 to 11
    ChangeMenu,  // plain top line and a "PRESENT SETTINGS" row, rows 3 to 12
};

// Draws the box from row 3 in colour 11 on 0; returns the row of its last line.
int DrawSettingsBox(Machine& machine, const ProgramState& state, SettingsBoxStyle style);
