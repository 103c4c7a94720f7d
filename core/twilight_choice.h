// The VGA map's twilight choice (key W), kept between runs in a small file of
// its own beside the settings file, "TWILV30.DAT": one number, 0 off, 1 the
// grey line, 2 all three twilights. The settings file keeps its own items.
#pragma once

class Machine;
enum class TwilightBands;

// Reads the choice; a missing file means off. A file that holds anything but
// one of the three numbers throws ProgramError naming it.
TwilightBands LoadTwilightChoice(Machine& machine);
// Writes the choice, replacing the file whole, under the lock of the
// settings files (SettingsLockFile): the last copy to change it wins.
void SaveTwilightChoice(Machine& machine, TwilightBands bands);
