// Reading and writing the settings file (one line of the kept fields) and the
// locations file (a count, then one line per highlighted location).
#include "core/settings.h"

#include <cassert>
#include <cmath>
#include <sstream>

#include "core/program_state.h"
#include "core/update_ephemeris.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/program_error.h"

namespace {

constexpr size_t VgaCommentLength = 15;
constexpr double MaxZoneHours = 24;
constexpr double MaxMinutes = 60;
// About 4,000 years either way: more than any chosen date of years 0 to 3000
// can be from a PC clock of years 1 to 3000.
constexpr double MaxClockOffsetDays = 1.5e6;
// A settings line of 14 numbers takes under 300 bytes, ten locations under
// 500; a file many times that is not a settings file.
constexpr size_t MaxSettingsFileBytes = 4096;
constexpr size_t MaxLocationsFileBytes = 4096;

// The VGA edition keeps a comment as a field of exactly 15 characters.
std::string FitComment(const ProgramState& state, std::string comment) {
    if (state.edition == Edition::Vga)
        comment.resize(VgaCommentLength, ' ');
    return comment;
}

void ReadSettingsRecord(SequentialReader& reader, ProgramState& state) {
    state.zone = reader.ReadSingle();
    state.latitude = reader.ReadSingle();
    state.longitude = reader.ReadSingle();
    state.latitudeDegrees = reader.ReadSingle();
    state.latitudeMinutes = reader.ReadSingle();
    state.longitudeDegrees = reader.ReadSingle();
    state.longitudeMinutes = reader.ReadSingle();
    state.dstFlag = reader.ReadSingle();
    state.clockOffsetDays = reader.ReadDouble();
    if (state.edition == Edition::Vga) {
        MapOptions& options = state.mapOptions;
        options.brightness = reader.ReadInteger();
        options.zoneLines = reader.ReadInteger();
        options.mouseReadout = reader.ReadInteger();
        options.mapNumber = reader.ReadInteger();
        options.cities = reader.ReadInteger();
    }
}

// A typed "-0" degrees is not stored as such: the decimal value carries the
// sign, and a position just south or east of zero has 0 degrees and a
// negative decimal value.
void DeriveNegativeZeros(ProgramState& state) {
    state.latitudeNegativeZero = state.latitudeDegrees == 0 && state.latitude < 0;
    state.longitudeNegativeZero = state.longitudeDegrees == 0 && state.longitude < 0;
}

std::string NumberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Refuses a value that no entry form produces and that the clock or the map
// could not work with (a chosen instant thousands of years away, a latitude
// beyond the pole): such a file was damaged or edited by hand.
void CheckRange(const SequentialReader& reader, const char* item, double value, double low, double high) {
    if (!(value >= low && value <= high))
        throw ProgramError(reader.Name() + ": " + item + " " + NumberText(value) + " is out of range (" +
                           NumberText(low) + " to " + NumberText(high) + ")");
}

void CheckSettings(const SequentialReader& reader, const ProgramState& state) {
    CheckRange(reader, "zone", state.zone, 0, MaxZoneHours);
    CheckRange(reader, "latitude", state.latitude, -90, 90);
    CheckRange(reader, "longitude", state.longitude, -180, 180);
    CheckRange(reader, "latitude degrees", state.latitudeDegrees, -90, 90);
    CheckRange(reader, "latitude minutes", state.latitudeMinutes, 0, MaxMinutes);
    CheckRange(reader, "longitude degrees", state.longitudeDegrees, -180, 180);
    CheckRange(reader, "longitude minutes", state.longitudeMinutes, 0, MaxMinutes);
    CheckRange(reader, "daylight-saving flag", state.dstFlag, 0, 1);
    CheckRange(reader, "clock offset", state.clockOffsetDays, -MaxClockOffsetDays, MaxClockOffsetDays);
}

void ReadSettingsFile(const FileSystem& files, ProgramState& state) {
    SequentialReader reader(files, SettingsFileName(state), MaxSettingsFileBytes);
    // Several lines leave the values of the last one; blanks and line ends
    // after the last record end the file.
    while (!reader.AtEnd())
        ReadSettingsRecord(reader, state);
    CheckSettings(reader, state);
    DeriveNegativeZeros(state);
}

int16_t ReadLocationCount(SequentialReader& reader) {
    const double count = reader.ReadDouble();
    if (!(count >= 0 && count <= MaxLocations && count == std::floor(count)))
        throw ProgramError(reader.Name() + ": the number of locations must be a whole number from 0 to " +
                           std::to_string(MaxLocations) + ", found " + NumberText(count));
    return static_cast<int16_t>(count);
}

void ReadLocationsFile(const FileSystem& files, ProgramState& state) {
    SequentialReader reader(files, LocationsFileName(state), MaxLocationsFileBytes);
    state.locationCount = ReadLocationCount(reader);
    for (int i = 1; i < static_cast<int>(state.locations.size()); ++i) {
        HighlightedLocation& location = state.locations[i];
        location = HighlightedLocation{};
        if (i > state.locationCount)
            continue;
        location.latitude = reader.ReadSingle();
        location.longitude = reader.ReadSingle();
        CheckRange(reader, "location latitude", location.latitude, -90, 90);
        CheckRange(reader, "location longitude", location.longitude, -180, 180);
        location.comment = FitComment(state, reader.ReadText());
    }
}

}  // namespace

std::string SettingsFileName(const ProgramState& state) {
    return state.edition == Edition::Vga ? "GVV30.DAT" : "GVC30.DAT";
}

std::string LocationsFileName(const ProgramState& state) {
    return state.edition == Edition::Vga ? "HLITEV30.DAT" : "HLITEC30.DAT";
}

void ReadSettingsFiles(const FileSystem& files, ProgramState& state) {
    ReadSettingsFile(files, state);
    ReadLocationsFile(files, state);
}

void LoadSettings(Machine& machine, ProgramState& state) {
    ReadSettingsFile(machine.Files(), state);
    UpdateEphemeris(machine, state);
    state.dstText = state.dstFlag == 1 ? "DAYLIGHT SAVINGS" : "STANDARD";
    ReadLocationsFile(machine.Files(), state);
}

void WriteSettingsFiles(const FileSystem& files, const ProgramState& state) {
    SequentialWriter settings(files, SettingsFileName(state));
    std::vector<FileItem> items = {state.zone,
                                   state.latitude,
                                   state.longitude,
                                   state.latitudeDegrees,
                                   state.latitudeMinutes,
                                   state.longitudeDegrees,
                                   state.longitudeMinutes,
                                   state.dstFlag,
                                   state.clockOffsetDays};
    if (state.edition == Edition::Vga) {
        const MapOptions& options = state.mapOptions;
        for (int16_t option : {options.brightness, options.zoneLines, options.mouseReadout, options.mapNumber,
                               options.cities})
            items.emplace_back(option);
    }
    settings.WriteLine(items);

    assert(state.locationCount >= 0 && state.locationCount <= MaxLocations);
    SequentialWriter locations(files, LocationsFileName(state));
    locations.WriteLine({state.locationCount});
    for (int i = 1; i <= state.locationCount; ++i) {
        const HighlightedLocation& location = state.locations[i];
        locations.WriteLine({location.latitude, location.longitude, FitComment(state, location.comment)});
    }
    // Both files are complete in memory before either is replaced, so a
    // comment that cannot be written leaves both files as they were.
    settings.Commit();
    locations.Commit();
}

void SaveSettings(Machine& machine, const ProgramState& state) { WriteSettingsFiles(machine.Files(), state); }
