// The settings file and the locations file, which carry the kept part of
// ProgramState from one run to the next. Each edition has its own pair:
// VGA "GVV30.DAT" and "HLITEV30.DAT", CGA "GVC30.DAT" and "HLITEC30.DAT".
#pragma once
#include <filesystem>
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
// (degrees and minutes as LoadShippedSettingsAt takes them): a change of the
// user's, which the next save writes.
void LoadFirstStartSettings(Machine& machine, ProgramState& state, const CommandLinePlace& place);
// Whether the files' working directory holds the edition's settings file
// (not only the shipped one): a start that is not the first.
bool HasOwnSettingsFile(const FileSystem& files, Edition edition);
// Copies the shipped settings and locations files of the edition into the
// files' working directory where it has none: the first start of an
// installed program.
void SeedSettingsFiles(FileSystem& files, Edition edition);
// For a run with the place on its command line: the settings and locations
// as shipped (read from the data directory, never the working directory),
// the observer's position, zone and daylight saving replaced, the clock not
// moved; then as LoadSettings. Degrees and minutes are those of the decimal
// values (TypedAngleFromDecimal).
void LoadShippedSettingsAt(Machine& machine, ProgramState& state, const CommandLinePlace& place);

// Saves what this copy's user changed since the copy last read or wrote the
// files, and nothing when they changed nothing. Other running copies may
// share the files: under a lock (SettingsLockFile) the files are read as they
// are now, this copy's changes merged in as core/settings_merge.h says, and
// each file that comes out different is replaced whole (a failed write
// leaves the former file as it was). The state then holds what the files
// hold, other copies' changes included. Returns how many of the locations
// this copy added were refused for want of room (the ten places were taken
// by other copies' additions).
int SaveSettings(Machine& machine, ProgramState& state);
// Brings this copy's highlighted locations up to date with the locations
// file as it is now, keeping the additions and deletions its user has not
// saved yet (those additions that no longer find room are dropped). A file
// that cannot be read leaves the list as it is.
void RefreshLocations(Machine& machine, ProgramState& state);

// The lock a copy holds while it reads, merges and writes the files it keeps
// in the working directory (settings, locations, twilight choice).
std::filesystem::path SettingsLockFile(const FileSystem& files);

// The file parts of the operations, for use without a machine: reading both
// files (which then count as this copy's last reading), writing both whole
// from the state, and SaveSettings without the sky brought up to date.
void ReadSettingsFiles(const FileSystem& files, ProgramState& state);
void WriteSettingsFiles(FileSystem& files, const ProgramState& state);
int SaveSettingsFiles(FileSystem& files, ProgramState& state);
