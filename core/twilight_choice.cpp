// Reading and writing the twilight choice file.
#include "core/twilight_choice.h"

#include "core/program_state.h"
#include "core/settings.h"
#include "platform/devices/program_error.h"
#include "platform/dos/file_lock.h"
#include "platform/dos/files.h"
#include "platform/machine.h"

namespace {
constexpr const char* choiceFileName = "TWILV30.DAT";
constexpr size_t MaxChoiceFileBytes = 256;
}  // namespace

TwilightBands LoadTwilightChoice(Machine& machine) {
    const FileSystem& files = machine.SettingsFiles();
    if (!files.FindForReading(choiceFileName)) return TwilightBands::Off;
    SequentialReader reader(files, choiceFileName, MaxChoiceFileBytes);
    const int16_t choice = reader.ReadInteger();
    // The range test comes before the cast below, so a 3 or a -1 throws; AtEnd also turns away a
    // valid number with more data after it.
    if (choice < 0 || choice > 2 || !reader.AtEnd())
        throw ProgramError(std::string(choiceFileName) + ": expected one number 0, 1 or 2");
    return static_cast<TwilightBands>(choice);
}

void SaveTwilightChoice(Machine& machine, TwilightBands bands) {
    // Declared before the writer and so destroyed after it: the lock still holds through Commit
    // and the writer's cleanup.
    const FileLock lock(SettingsLockFile(machine.SettingsFiles()), choiceFileName);
    SequentialWriter writer(machine.SettingsFiles(), choiceFileName);
    // The enumerator's number is the file format, so renumbering TwilightBands would change what
    // saved files mean.
    writer.WriteLine({static_cast<int16_t>(bands)});
    writer.Commit();
}
