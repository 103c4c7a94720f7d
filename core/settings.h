// The settings file and the locations file, which carry the kept part of
// ProgramState from one run to the next. Each edition has its own pair:
// VGA "GVV30.DAT" and "HLITEV30.DAT", CGA "GVC30.DAT" and "HLITEC30.DAT".
#pragma once
#include <string>

#include "core/program_state.h"

class FileSystem;
struct CommandLinePlace;
class Machine;

// The file names of an edition.
std::string SettingsFileName(Edition edition);
std::string LocationsFileName(Edition edition);

// Reads both files into the state, then brings the solar and lunar values up
// to date (UpdateEphemeris) and sets dstText. A missing or damaged file throws
// ProgramError naming the file.
void LoadSettings(Machine& machine, ProgramState& state);
// An interactive first start: as LoadSettings, the observer's position, zone
// and daylight saving then replaced by the place of the system's time zone
// (degrees and minutes as LoadShippedSettingsAt takes them).
void LoadFirstStartSettings(Machine& machine, ProgramState& state, const CommandLinePlace& place);
// Whether the files' working directory holds the edition's settings file
// (not only the shipped one): a start that is not the first.
bool HasOwnSettingsFile(const FileSystem& files, Edition edition);
// Copies the shipped settings and locations files of the edition into the
// files' working directory where it has none: the first start of an
// installed program.
void SeedSettingsFiles(const FileSystem& files, Edition edition);
// For a run with the place on its command line: the settings and locations
// as shipped (read from the data directory, never the working directory),
// the observer's position, zone and daylight saving replaced, the clock not
// moved; then as LoadSettings. Degrees and minutes are those of the decimal
// values (TypedAngleFromDecimal).
void LoadShippedSettingsAt(Machine& machine, ProgramState& state, const CommandLinePlace& place);

// Writes both files from the state. Each file is replaced whole: a failed
// write leaves the former file as it was.
void SaveSettings(Machine& machine, const ProgramState& state);

// The file parts of the two operations, for use without a machine.
void ReadSettingsFiles(const FileSystem& files, ProgramState& state);
void WriteSettingsFiles(const FileSystem& files, const ProgramState& state);
