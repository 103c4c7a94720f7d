// The settings file and the locations file, which carry the kept part of
// ProgramState from one run to the next. Each edition has its own pair:
// VGA "GVV30.DAT" and "HLITEV30.DAT", CGA "GVC30.DAT" and "HLITEC30.DAT".
#pragma once
#include <string>

class FileSystem;
class Machine;
struct ProgramState;

// The file names of the state's edition.
std::string SettingsFileName(const ProgramState& state);
std::string LocationsFileName(const ProgramState& state);

// Reads both files into the state, then brings the solar and lunar values up
// to date (UpdateEphemeris) and sets dstText. A missing or damaged file throws
// ProgramError naming the file.
void LoadSettings(Machine& machine, ProgramState& state);
// Writes both files from the state. Each file is replaced whole: a failed
// write leaves the former file as it was.
void SaveSettings(Machine& machine, const ProgramState& state);

// The file parts of the two operations, for use without a machine.
void ReadSettingsFiles(const FileSystem& files, ProgramState& state);
void WriteSettingsFiles(const FileSystem& files, const ProgramState& state);
