// Reading and writing the twilight choice file.
#include "core/twilight_choice.h"

#include "core/program_state.h"
#include "platform/devices/program_error.h"
#include "platform/dos/files.h"
#include "platform/machine.h"

namespace {
constexpr const char* choiceFileName = "TWILV30.DAT";
constexpr size_t MaxChoiceFileBytes = 256;
}  // namespace

void LoadTwilightChoice(Machine& machine, ProgramState& state) {
    const FileSystem& files = machine.SettingsFiles();
    state.twilightBands = TwilightBands::Off;
    if (!files.FindForReading(choiceFileName)) return;
    SequentialReader reader(files, choiceFileName, MaxChoiceFileBytes);
    const int16_t choice = reader.ReadInteger();
    if (choice < 0 || choice > 2 || !reader.AtEnd())
        throw ProgramError(std::string(choiceFileName) + ": expected one number 0, 1 or 2");
    state.twilightBands = static_cast<TwilightBands>(choice);
}

void SaveTwilightChoice(Machine& machine, const ProgramState& state) {
    SequentialWriter writer(machine.SettingsFiles(), choiceFileName);
    writer.WriteLine({static_cast<int16_t>(state.twilightBands)});
    writer.Commit();
}
