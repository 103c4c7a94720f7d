// Start-up: the name tables and constants come with ProgramState itself; here
// the settings are read, the mouse driver looked for and the clock read.
#include "apps/common/start_up.h"

#include "apps/common/tool_run.h"
#include "core/chosen_clock.h"
#include "core/detect_mouse_driver.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/twilight_choice.h"
#include "platform/machine.h"
#include "platform/system_zone.h"

NextScreen StartUp(Machine& machine, ProgramState& state, const std::optional<CommandLinePlace>& place,
                   const std::optional<CommandLinePlace>& firstStartPlace) {
    machine.Text().Clear();
    if (place)
        LoadShippedSettingsAt(machine, state, *place);
    else if (firstStartPlace)
        LoadFirstStartSettings(machine, state, *firstStartPlace);
    else
        LoadSettings(machine, state);
    if (state.edition == Edition::Vga) {
        state.vgaMap.twilightBands = LoadTwilightChoice(machine);
        DetectMouseDriver(machine, state.vgaMap);
    }
    ReadChosenClock(machine, state.clock);
    // VGA enters through the preparation of the chosen map picture.
    return state.edition == Edition::Vga ? NextScreen::SelectMap : NextScreen::Map;
}

std::optional<CommandLinePlace> FirstStartPlace(const LaunchOptions& options, const Machine& machine, Edition edition) {
    if (options.place || options.display == DisplayKind::Headless || HasOwnSettingsFile(machine.SettingsFiles(), edition))
        return std::nullopt;
    const std::optional<CommandLinePlace> place = MachineZonePlace();
    if (place && !CheckPlace(edition, *place).HasValue()) return std::nullopt;
    return place;
}
