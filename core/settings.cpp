// Reading and writing the settings file (one line of the kept fields) and the
// locations file (a count, then one line per highlighted location).
#include "core/settings.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "core/entry_limits.h"
#include "core/program_state.h"
#include "core/settings_merge.h"
#include "core/update_ephemeris.h"
#include "core/zone_clock.h"
#include "platform/devices/program_error.h"
#include "platform/dos/file_lock.h"
#include "platform/dos/files.h"
#include "platform/launch_options.h"
#include "platform/machine.h"

namespace {

// About 4,000 years either way: more than any chosen date of years 0 to 3000
// can be from a PC clock of years 1 to 3000.
constexpr double MaxClockOffsetDays = 1.5e6;
// A settings line of 14 numbers takes under 300 bytes, ten locations under
// 500; a file many times that is not a settings file.
constexpr size_t MaxSettingsFileBytes = 4096;
constexpr size_t MaxLocationsFileBytes = 4096;

// The order of the reads is the file format: it must match the items in WriteSettingsFiles one for
// one. Values go straight into the state and are checked only after the whole file has been read.
void ReadSettingsRecord(SequentialReader& reader, ProgramState& state) {
    ObserverAndZone& observer = state.observer;
    observer.zone = reader.ReadSingle();
    observer.latitude.decimal = reader.ReadSingle();
    observer.longitude.decimal = reader.ReadSingle();
    observer.latitude.degrees = reader.ReadSingle();
    observer.latitude.minutes = reader.ReadSingle();
    observer.longitude.degrees = reader.ReadSingle();
    observer.longitude.minutes = reader.ReadSingle();
    observer.dstFlag = reader.ReadSingle();
    state.clock.clockOffsetDays = reader.ReadDouble();
    // A CGA record ends after nine numbers and a VGA record after fourteen. Reading the five
    // options in the CGA edition would run into the next record or the end of the file.
    if (state.edition == Edition::Vga) {
        MapOptions& options = state.vgaMap.mapOptions;
        // This is the file's order, which differs from the order of the members in MapOptions.
        options.brightness = reader.ReadInteger();
        options.zoneLines = reader.ReadInteger();
        options.mouseReadout = reader.ReadInteger();
        options.mapNumber = reader.ReadInteger();
        options.cities = reader.ReadInteger();
    }
}

// The file holds no such flag, so it is worked out from two stored values. Degrees of 0 alone
// cannot tell 0 30' north from 0 30' south, but a decimal value of -0.5 can.
void DeriveNegativeZero(TypedAngle& angle) { angle.negativeZero = IsNegativeZero(angle.degrees, angle.decimal); }

// As a stream writes it: six significant digits.
std::string NumberText(double value) {
    char text[32];
    // Six digits with sign, point and exponent, as in -1.23457e-308, stay well inside the 32
    // characters.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The loader takes exactly what the forms accept and the writer writes;
// anything else was damaged or edited by hand, and is refused naming the file.
void Refuse(const SequentialReader& reader, const char* item, double value, const std::string& accepted) {
    // For a zone of 25 the text after the file name reads "zone 25 is out of range (0 to under
    // 24)".
    throw ProgramError(reader.Name() + ": " + item + " " + NumberText(value) + " is out of range (" + accepted + ")");
}

void CheckRange(const SequentialReader& reader, const char* item, double value, double low, double high) {
    // The test asks for "inside" and negates it, because a NaN compares false with both limits and
    // is refused this way. Both limits themselves are accepted.
    if (!(value >= low && value <= high)) Refuse(reader, item, value, NumberText(low) + " to " + NumberText(high));
}

// Value and limits are all floats and widen to double exactly, so a position right at the end of
// the range still compares equal to it.
void CheckAngle(const SequentialReader& reader, const char* item, float value, DecimalRange range) {
    CheckRange(reader, item, value, range.low, range.high);
}

// Throws at the first item out of range, so the order here decides which one the message names.
// The decimal ranges are the same for both editions; only the latitude degrees depend on the
// edition, where exactly 80 passes for CGA and is refused for VGA.
void CheckSettings(const SequentialReader& reader, Edition edition, const ObserverAndZone& observer,
                   double clockOffsetDays) {
    if (!IsAcceptedZone(observer.zone)) Refuse(reader, "zone", observer.zone, "0 to under 24");
    CheckAngle(reader, "latitude", observer.latitude.decimal, AcceptedLatitudeRange());
    CheckAngle(reader, "longitude", observer.longitude.decimal, AcceptedLongitudeRange());
    if (!IsAcceptedLatitudeDegrees(edition, observer.latitude.degrees))
        Refuse(reader, "latitude degrees", observer.latitude.degrees,
               edition == Edition::Vga ? "over -70 and under 80" : "-70 to 80");
    // Minutes carry no sign of their own; south or east is told by the degrees and the decimal
    // value.
    if (!IsAcceptedMinutes(observer.latitude.minutes))
        Refuse(reader, "latitude minutes", observer.latitude.minutes, "0 to 59");
    if (!IsAcceptedLongitudeDegrees(observer.longitude.degrees))
        Refuse(reader, "longitude degrees", observer.longitude.degrees, "-180 to 180");
    if (!IsAcceptedMinutes(observer.longitude.minutes))
        Refuse(reader, "longitude minutes", observer.longitude.minutes, "0 to 59");
    // A NaN differs from both numbers and is refused too.
    if (observer.dstFlag != 0 && observer.dstFlag != 1)
        Refuse(reader, "daylight-saving flag", observer.dstFlag, "0 or 1");
    CheckRange(reader, "clock offset", clockOffsetDays, -MaxClockOffsetDays, MaxClockOffsetDays);
}

void ReadSettingsFile(const FileSystem& files, ProgramState& state) {
    SequentialReader reader(files, SettingsFileName(state.edition), MaxSettingsFileBytes);
    // Several lines leave the values of the last one; blanks and line ends
    // after the last record end the file. A file without a record is refused
    // as one cut short: it is what a crash leaves, not a choice of zeros.
    do
        ReadSettingsRecord(reader, state);
    while (!reader.AtEnd());
    CheckSettings(reader, state.edition, state.observer, state.clock.clockOffsetDays);
    DeriveNegativeZero(state.observer.latitude);
    DeriveNegativeZero(state.observer.longitude);
}

// The CGA edition keeps a comment as typed, so one longer than the form
// takes was not written by the program; the VGA edition fits any comment to
// its field.
std::string ReadComment(SequentialReader& reader, Edition edition) {
    std::string comment = reader.ReadText();
    // Exactly 15 characters still pass. The VGA edition skips this test because FitComment cuts
    // the text later.
    if (edition == Edition::Cga && comment.size() > MaxCommentLength)
        throw ProgramError(reader.Name() + ": line " + std::to_string(reader.ItemLine()) + ": comment \"" + comment +
                           "\" is longer than " + std::to_string(MaxCommentLength) + " characters");
    return comment;
}

int16_t ReadLocationCount(SequentialReader& reader) {
    // Read as a double so that 2.5 or 100000 reaches the test below as it stands, instead of being
    // rounded or overflowing in a 16-bit integer first.
    const double count = reader.ReadDouble();
    if (!(count >= 0 && count <= MaxLocations && count == std::floor(count)))
        throw ProgramError(reader.Name() + ": the number of locations must be a whole number from 0 to " +
                           std::to_string(MaxLocations) + ", found " + NumberText(count));
    // The count is now a whole number from 0 to 10, so the narrowing loses nothing.
    return static_cast<int16_t>(count);
}

void ReadLocationsFile(const FileSystem& files, ProgramState& state) {
    SequentialReader reader(files, LocationsFileName(state.edition), MaxLocationsFileBytes);
    state.highlighted.locationCount = ReadLocationCount(reader);
    for (int i = 1; i < static_cast<int>(state.highlighted.locations.size()); ++i) {
        HighlightedLocation& location = state.highlighted.locations[i];
        location = HighlightedLocation{};
        if (i > state.highlighted.locationCount)
            continue;
        location.latitude = reader.ReadSingle();
        location.longitude = reader.ReadSingle();
        CheckAngle(reader, "location latitude", location.latitude, AcceptedLatitudeRange());
        CheckAngle(reader, "location longitude", location.longitude, AcceptedLongitudeRange());
        location.comment = FitComment(state.edition, ReadComment(reader, state.edition));
    }
    // A location past the count would be lost at the next save.
    if (!reader.AtEnd())
        throw ProgramError(reader.Name() + ": line " + std::to_string(reader.NextItemLine()) +
                           ": more locations than its count (" + std::to_string(state.highlighted.locationCount) + ")");
}

}  // namespace

// The editions need separate names because their records differ in length.
std::string SettingsFileName(Edition edition) {
    return edition == Edition::Vga ? "GVV30.DAT" : "GVC30.DAT";
}

std::string LocationsFileName(Edition edition) {
    return edition == Edition::Vga ? "HLITEV30.DAT" : "HLITEC30.DAT";
}

std::filesystem::path SettingsLockFile(const FileSystem& files) { return KeptFilesLock(files.WorkDir()); }

void ReadSettingsFiles(const FileSystem& files, ProgramState& state) {
    ReadSettingsFile(files, state);
    ReadLocationsFile(files, state);
    state.lastFiled = KeptPartOf(state);
}

namespace {

// The PC clock takes the loaded zone first: the ephemeris is of the
// observer's local time.
void DeriveEphemerisAndDstText(Machine& machine, ProgramState& state) {
    SetPcClockZone(machine, state.observer);
    UpdateEphemeris(machine, state);
    state.observer.dstText = DstTextOf(state.observer.dstFlag);
}

}  // namespace

namespace {

void PlaceObserver(ObserverAndZone& observer, const CommandLinePlace& place) {
    observer.latitude = TypedAngleFromDecimal(place.latitude);
    observer.longitude = TypedAngleFromDecimal(place.longitude);
    observer.zone = place.zone;
    observer.dstFlag = place.daylightSaving ? 1.0f : 0.0f;
}

// Both files, the observer then put at the place if one is given (a change
// of this copy's, which its first save writes), and the derived values.
void LoadKeptFiles(Machine& machine, ProgramState& state, const CommandLinePlace* place) {
    ReadSettingsFile(machine.SettingsFiles(), state);
    ReadLocationsFile(machine.SettingsFiles(), state);
    state.lastFiled = KeptPartOf(state);
    if (place) PlaceObserver(state.observer, *place);
    DeriveEphemerisAndDstText(machine, state);
}

bool IsInWorkDir(const FileSystem& files, const std::string& name) {
    const std::optional<std::filesystem::path> found = files.FindForReading(name);
    return found && found->parent_path() == files.WorkDir();
}

}  // namespace

void LoadSettings(Machine& machine, ProgramState& state) { LoadKeptFiles(machine, state, nullptr); }

void LoadFirstStartSettings(Machine& machine, ProgramState& state, const CommandLinePlace& place) {
    LoadKeptFiles(machine, state, &place);
}

bool HasOwnSettingsFile(const FileSystem& files, Edition edition) {
    return IsInWorkDir(files, SettingsFileName(edition));
}

void SeedSettingsFiles(FileSystem& files, Edition edition) {
    const std::pair<std::string, size_t> kept[] = {{SettingsFileName(edition), MaxSettingsFileBytes},
                                                   {LocationsFileName(edition), MaxLocationsFileBytes}};
    for (const auto& [name, maxBytes] : kept) {
        if (files.FindForReading(name) && !IsInWorkDir(files, name))
            files.WriteAllBytes(name, files.ReadAllBytes(name, maxBytes));
    }
}

void LoadShippedSettingsAt(Machine& machine, ProgramState& state, const CommandLinePlace& place) {
    const FileSystem shipped(machine.SettingsFiles().DataDir(), machine.SettingsFiles().DataDir());
    ReadSettingsFiles(shipped, state);
    PlaceObserver(state.observer, place);
    state.clock.clockOffsetDays = 0;
    DeriveEphemerisAndDstText(machine, state);
    // Nothing of this is the user's change: nothing is written unless they make one.
    state.lastFiled = KeptPartOf(state);
}

namespace {

std::vector<FileItem> SettingsItems(Edition edition, const KeptSettings& kept) {
    std::vector<FileItem> items = {kept.zone,
                                   kept.latitude.decimal,
                                   kept.longitude.decimal,
                                   kept.latitude.degrees,
                                   kept.latitude.minutes,
                                   kept.longitude.degrees,
                                   kept.longitude.minutes,
                                   kept.dstFlag,
                                   kept.clockOffsetDays};
    if (edition == Edition::Vga) {
        const MapOptions& options = kept.mapOptions;
        for (int16_t option : {options.brightness, options.zoneLines, options.mouseReadout, options.mapNumber,
                               options.cities})
            items.emplace_back(option);
    }
    return items;
}

// Which of the two files a write replaces.
struct Replaced {
    bool settings = false, locations = false;
};

// Replaces the settings file, the locations file or both with what kept holds.
void WriteKeptFiles(FileSystem& files, Edition edition, const KeptSettings& kept, Replaced which) {
    SequentialWriter settings(files, SettingsFileName(edition));
    settings.WriteLine(SettingsItems(edition, kept));

    const HighlightedLocations& highlighted = kept.highlighted;
    assert(highlighted.locationCount >= 0 && highlighted.locationCount <= MaxLocations);
    SequentialWriter locations(files, LocationsFileName(edition));
    locations.WriteLine({highlighted.locationCount});
    for (int i = 1; i <= highlighted.locationCount; ++i) {
        const HighlightedLocation& location = highlighted.locations[i];
        locations.WriteLine({location.latitude, location.longitude, FitComment(edition, location.comment)});
    }
    // Both files are complete in memory before either is replaced, so a
    // comment that cannot be written leaves both files as they were.
    if (which.settings) settings.Commit();
    if (which.locations) locations.Commit();
}

// The kept settings as the files hold them now. A file that cannot be read
// (missing, damaged by hand or by a crash elsewhere) counts as holding what
// this copy last saw in it, so that the merge gives this copy's values; the
// save then replaces it whole.
struct FilesNow {
    KeptSettings kept;
    bool settingsRead = true, locationsRead = true;
};

FilesNow ReadFilesNow(const FileSystem& files, Edition edition, const KeptSettings& lastSeen) {
    ProgramState read(edition);
    FilesNow now;
    try {
        ReadSettingsFile(files, read);
    } catch (const ProgramError&) {
        now.settingsRead = false;
    }
    try {
        ReadLocationsFile(files, read);
    } catch (const ProgramError&) {
        now.locationsRead = false;
    }
    now.kept = now.settingsRead ? KeptPartOf(read) : lastSeen;
    now.kept.highlighted = now.locationsRead ? read.highlighted : lastSeen.highlighted;
    return now;
}

bool SameSettingsLine(KeptSettings a, const KeptSettings& b) {
    a.highlighted = b.highlighted;
    return a == b;
}

}  // namespace

void WriteSettingsFiles(FileSystem& files, const ProgramState& state) {
    WriteKeptFiles(files, state.edition, KeptPartOf(state), {.settings = true, .locations = true});
}

int SaveSettingsFiles(FileSystem& files, ProgramState& state) {
    const KeptSettings mine = KeptPartOf(state);
    if (mine == state.lastFiled) return 0;
    const FileLock lock(SettingsLockFile(files), SettingsFileName(state.edition));
    const FilesNow now = ReadFilesNow(files, state.edition, state.lastFiled);
    const MergedSettings merged = MergeSettings(state.lastFiled, mine, now.kept);
    const Replaced changed = {.settings = !now.settingsRead || !SameSettingsLine(merged.kept, now.kept),
                              .locations = !now.locationsRead || merged.kept.highlighted != now.kept.highlighted};
    if (changed.settings || changed.locations) WriteKeptFiles(files, state.edition, merged.kept, changed);
    TakeKeptPart(state, merged.kept);
    state.lastFiled = merged.kept;
    return merged.refusedLocations;
}

int SaveSettings(Machine& machine, ProgramState& state) {
    const KeptSettings mine = KeptPartOf(state);
    const int refused = SaveSettingsFiles(machine.SettingsFiles(), state);
    // Settings another copy saved meanwhile are this copy's now: its PC
    // clock follows their zone (a chosen instant stays the same instant).
    if (!SameSettingsLine(KeptPartOf(state), mine)) DeriveEphemerisAndDstText(machine, state);
    return refused;
}

void RefreshLocations(Machine& machine, ProgramState& state) {
    ProgramState read(state.edition);
    try {
        ReadLocationsFile(machine.SettingsFiles(), read);
    } catch (const ProgramError&) {
        return;  // the list stays as this copy holds it; the next save replaces the file
    }
    int refused = 0;
    state.highlighted = MergeLocations(state.lastFiled.highlighted, state.highlighted, read.highlighted, refused);
    state.lastFiled.highlighted = read.highlighted;
}
