// A small program on the virtual PC for the display tests: it shows a known
// text screen and known graphics pictures, echoes the keys and the pointer,
// and leaves the way the programs do (quit, error path, script end, window
// closed), so the window and terminal displays can be checked from outside.
//   text screen: row 1 "PROBE READY" yellow on blue, row 2 the last key,
//                row 3 the pointer, row 4 the process id
//   g: VGA mode, quadrants in attributes 1, 2, 4, 14 (top left, top right,
//      bottom left, bottom right), mouse pointer shown
//   c: CGA mode, quadrants in colours 0, 1, 2, 3
//   t: back to the text screen; b: beep; e: error path; q: quit (status 0)
// With --report-data-dir it prints the shipped data directory and exits.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/devices/program_error.h"
#include "platform/launch.h"
#include "platform/machine.h"

namespace {

std::string KeyText(Key key) {
    return key.extended ? "0+" + std::to_string(key.code) : std::to_string(key.code);
}

void DrawTextScreen(Machine& machine, const std::string& lastKey) {
    machine.SetMode(ScreenMode::Text25);
    TextScreen& text = machine.Text();
    text.SetColour(14, 1);
    text.Locate(1, 1);
    text.Print("PROBE READY");
    text.SetColour(7, 0);
    text.Locate(2, 1);
    text.Print("LAST KEY: " + lastKey);
    text.Locate(4, 1);
    text.Print("PID " + std::to_string(getpid()));
}

void DrawQuadrants(Machine& machine, ScreenMode mode, const int (&colours)[4]) {
    machine.SetMode(mode);
    Graphics& g = machine.Draw();
    int w = g.Width(), h = g.Height();
    g.FilledBox(0, 0, w / 2 - 1, h / 2 - 1, colours[0]);
    g.FilledBox(w / 2, 0, w - 1, h / 2 - 1, colours[1]);
    g.FilledBox(0, h / 2, w / 2 - 1, h - 1, colours[2]);
    g.FilledBox(w / 2, h / 2, w - 1, h - 1, colours[3]);
    Mouse& mouse = machine.MouseDriver();
    mouse.SetColumnRange(0, w - 1);
    mouse.SetRowRange(0, h - 1);
    mouse.Show();
}

int Run(Machine& machine) {
    DrawTextScreen(machine, "none");
    MouseState shown{-1, -1, -1};
    while (true) {
        MouseState mouse = machine.MouseDriver().Position();
        if (IsTextMode(machine.Mode()) && (mouse.x != shown.x || mouse.y != shown.y || mouse.buttons != shown.buttons)) {
            machine.Text().Locate(3, 1);
            machine.Text().Print("MOUSE " + std::to_string(mouse.x) + " " + std::to_string(mouse.y) + " " +
                                 std::to_string(mouse.buttons) + "        ");
            shown = mouse;
        }
        machine.WaitForEvent();
        std::optional<Key> key = machine.PollKey();
        if (!key) continue;
        if (key->IsLetter('Q')) return 0;
        if (key->IsLetter('E')) throw ProgramError("PROBE.DAT: the probe's error path");
        if (key->IsLetter('B')) machine.Beep();
        if (key->IsLetter('G')) {
            DrawQuadrants(machine, ScreenMode::Vga, {1, 2, 4, 14});
        } else if (key->IsLetter('C')) {
            DrawQuadrants(machine, ScreenMode::Cga, {0, 1, 2, 3});
        } else {
            DrawTextScreen(machine, KeyText(*key));
            shown = {-1, -1, -1};
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool reportDataDir = argc > 1 && std::string_view(argv[1]) == "--report-data-dir";
    if (reportDataDir) {
        --argc;
        ++argv;
    }
    ParsedCommandLine parsed = ParseCommandLine("PROBE", argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    std::unique_ptr<Machine> machine;
    try {
        if (reportDataDir) parsed.options->display = DisplayKind::Headless;
        machine = CreateMachine(*parsed.options);
        if (reportDataDir) {
            std::printf("%s\n", machine->Files().DataDir().c_str());
            return 0;
        }
        int status = Run(*machine);
        machine->CheckScriptFinished();
        return status;
    } catch (const ScriptStop& stop) {
        if (!stop.message.empty()) std::fprintf(stderr, "%s\n", stop.message.c_str());
        return stop.status;
    } catch (const EndRequested&) {
        machine.reset();
        EndByEndingSignal();
        return 0;
    } catch (const ProgramError& error) {
        if (machine) machine->RestoreDisplay();
        std::fprintf(stderr, "PROBE: %s\n", error.what());
        return error.ExitStatus();
    }
}
