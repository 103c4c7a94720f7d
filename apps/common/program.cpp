// The program run: command line, machine, start-up, then one loop that runs
// whichever screen the previous one handed over to. The ways out end here:
// quit (status 0), the error path (status 1), a finished or failed script,
// and a closed window, a terminal gone or an ending signal (saved first).
#include "apps/common/program.h"

#include <cstdio>
#include <memory>

#include "apps/common/start_up.h"
#include "apps/common/tool_run.h"
#include "core/quit.h"
#include "core/settings.h"
#include "platform/devices/program_error.h"
#include "platform/devices/result.h"
#include "platform/escaped_text.h"
#include "platform/launch.h"
#include "platform/machine.h"
#include "screens/change_menu.h"
#include "screens/exit_screen.h"
#include "screens/main_menu.h"

namespace {

// Runs the screens until the user quits; the loop, not the call stack, holds
// the way from one screen to the next.
void RunScreens(Machine& machine, ProgramState& state, EditionScreens& edition, NextScreen next) {
    while (true) {
        switch (next) {
        case NextScreen::Map:
        case NextScreen::SelectMap:
            next = edition.ShowMap(machine, state, next);
            break;
        case NextScreen::MainMenu:
            next = MainMenu(machine, state, MenuClock::LastRead);
            break;
        case NextScreen::MainMenuReadClock:
            next = MainMenu(machine, state, MenuClock::ReadNow);
            break;
        case NextScreen::ChangeMenu:
            next = ChangeMenu(machine, state, edition);
            break;
        case NextScreen::Quit:
            QuitProgram(machine, state, ExitScreen);
            return;
        }
    }
}

void PrintError(const std::string& programName, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), EscapedControls(message, LineBreaks::Keep).c_str());
}

// Runs part of the program and turns its ending into an exit status: 0 when
// it returns, the error's status on a program error (the display restored
// first), the script's status when a script stops it.
template <typename Body>
int ExitStatusOf(const std::string& programName, const std::unique_ptr<Machine>& machine, Body body) {
    try {
        body();
        return 0;
    } catch (const ProgramError& error) {
        if (machine)
            machine->RestoreDisplay();
        PrintError(programName, error.what());
        return error.ExitStatus();
    } catch (const ScriptStop& stop) {
        if (!stop.message.empty())
            PrintError(programName, stop.message);
        return stop.status;
    }
}

}  // namespace

int RunProgram(Edition edition, EditionScreens& screens, int argc, char** argv) {
    const std::string programName = edition == Edition::Vga ? "GVV30" : "GVC30";
    const ParsedCommandLine commandLine = ParseCommandLine(programName, argc, argv);
    if (!commandLine.options)
        return commandLine.exitStatus;
    const LaunchOptions& options = *commandLine.options;
    if (options.place) {
        if (const Result<void> checked = CheckPlace(edition, *options.place); !checked.HasValue()) {
            PrintError(programName, checked.Reason());
            return 2;
        }
    }

    std::unique_ptr<Machine> machine;
    auto state = std::make_unique<ProgramState>(edition);
    // A window closed before the settings were read must not save over them.
    bool settingsLoaded = false;
    bool endRequested = false;
    int status = ExitStatusOf(programName, machine, [&] {
        try {
            // Said before the display takes the terminal, so that it stays readable.
            const FileDirectories dirs = FileDirectoriesOf(options);
            if (!dirs.notKept.empty() && !options.place)
                PrintError(programName, dirs.notKept);
            machine = CreateMachine(options);
            const std::optional<CommandLinePlace> firstStartPlace = FirstStartPlace(options, *machine, edition);
            const bool userDirectories = dirs.userDirectories;
            if (userDirectories && !options.place)
                SeedSettingsFiles(machine->SettingsFiles(), state->edition);
            const NextScreen first = StartUp(*machine, *state, options.place, firstStartPlace);
            settingsLoaded = true;
            // An installed program's seeded files take the place found.
            if (userDirectories && firstStartPlace)
                SaveSettings(*machine, *state);
            if (std::unique_ptr<ScriptRunner> toolRun = ToolRunScript(options, *state))
                machine->SetScript(std::move(toolRun));
            RunScreens(*machine, *state, screens, first);
            machine->CheckScriptFinished();
        } catch (const EndRequested&) {
            endRequested = true;
        }
    });
    if (endRequested && settingsLoaded)
        status = ExitStatusOf(programName, machine, [&] { CloseProgram(*machine, *state); });
    machine.reset();  // the display put back
    if (endRequested && status == 0)
        EndByEndingSignal();
    return status;
}
