// The date and time forms of the change menu. Neither stores a date or a
// time: each moves the clock offset so that the chosen instant becomes the
// one entered and keeps running from there.
#include <optional>
#include <vector>

#include "core/chosen_clock.h"
#include "core/program_state.h"
#include "platform/line_entry.h"
#include "platform/machine.h"
#include "screens/entry_rules.h"
#include "screens/screen_calls.h"
#include "screens/text_forms.h"

namespace {

constexpr int MessageRows = 2;  // "INVALID INPUT - TRY AGAIN" and a blank row

void DrawTimeForm(TextScreen& text, int firstRow) {
    text.SetColour(11, 0);
    PrintRows(text, firstRow,
              {"TO ENTER TIME:", "", "1.  Use commas to separate hours, minutes.", "",
               "2.  Use military format (0 to 23 for hours).", "",
               "3.  Examples of valid entries:  (A) 8,17", "                                (B) 21,45",
               "                                (C) 9,5", "", "", "", ""});
    text.Locate(firstRow + 13, 1);
}

void DrawVgaDateExamples(TextScreen& text, int firstRow) {
    struct Example {
        const char *label, *entry, *caption;
    };
    static constexpr Example examples[] = {
        {"         (a)", "     8,24,79", "   (Eruption of Vesuvius destroys Pompeii)"},
        {"         (b)", "   10,4,1066", "   (Battle of Hastings - Norman invasion)"},
        {"         (c)", "  10,12,1492", "   (Columbus discovers New World)"},
        {"         (d)", "    7,4,1776", "   (Declaration of U.S. Independence)"},
        {"         (e)", "   7,21,1969", "   (Man first walks on moon)"},
        {"         (f)", "    9,2,2426", "   (Solar eclipse)"},
    };
    int row = firstRow;
    for (const Example& e : examples) {
        text.Locate(row++, 1);
        text.SetColour(11, 0);
        text.Print(e.label);
        text.SetColour(15, 0);
        text.Print(e.entry);
        text.SetColour(11, 0);
        text.Print(e.caption);
    }
}

void DrawDateForm(TextScreen& text, Edition edition, int firstRow) {
    text.SetColour(11, 0);
    PrintRows(text, firstRow,
              {"TO ENTER DATE, use commas to separate month, day, & year.", "",
               "Any year from 0 through 3000 may be entered.", ""});
    if (edition == Edition::Vga) {
        PrintRows(text, firstRow + 4, {"Examples of valid entries:", ""});
        DrawVgaDateExamples(text, firstRow + 6);
        text.Locate(firstRow + 15, 1);  // rows 13 to 15 stay blank
    } else {
        PrintRows(text, firstRow + 4,
                  {"Examples of valid entries:  (A) 7,4,1776", "                            (B) 12,25,2192",
                   "                            (C) 6,17,333"});
        text.Locate(firstRow + 11, 1);  // rows 8 to 11 stay blank
    }
}

// Shows the form, reads a line of `count` numbers and repeats, with the
// refusal message above the form, until `accept` takes them or the user leaves.
template <typename Draw, typename Accept>
std::optional<std::vector<float>> AskUntilValid(Machine& machine, Draw draw, std::string_view prompt, int count, Accept accept) {
    TextScreen& text = machine.Text();
    EnsureTextScreen(machine);
    ClearInColour(text, 11);
    draw(text, 1);
    for (;;) {
        text.SetColour(15, 0);
        std::optional<std::vector<float>> values = EnterNumbers(machine, prompt, count);
        if (!values || accept(*values)) return values;
        machine.Beep();
        ClearInColour(text, 12);
        PrintAt(text, 1, 1, "INVALID INPUT - TRY AGAIN");
        draw(text, 1 + MessageRows);
    }
}

}  // namespace

FormEnd TimeEntry(Machine& machine, ChosenClock& clock) {
    const std::optional<std::vector<float>> entry = AskUntilValid(
        machine, DrawTimeForm, "Enter HH,MM  ", 2,
        [](const std::vector<float>& t) { return IsValidTime(t[0], t[1]); });
    if (!entry) return FormEnd::Left;
    const std::vector<float>& v = *entry;
    // Single precision, as the form computes: day + hours/24 + minutes/1440.
    const float day = static_cast<float>(clock.day) + v[0] / 24.0f + v[1] / 1440.0f;
    SetClockOffset(machine, clock, day, clock.month, clock.year);
    return FormEnd::Taken;
}

FormEnd DateEntry(Machine& machine, Edition edition, ChosenClock& clock) {
    const std::optional<std::vector<float>> entry = AskUntilValid(
        machine, [edition](TextScreen& text, int firstRow) { DrawDateForm(text, edition, firstRow); },
        "Enter MM,DD,YYYY  ", 3, [](const std::vector<float>& d) { return IsValidDate(d[0], d[1], d[2]); });
    if (!entry) return FormEnd::Left;
    const std::vector<float>& v = *entry;
    const float day = v[1] + static_cast<float>(clock.hour) / 24.0f + static_cast<float>(clock.minute) / 1440.0f;
    SetClockOffset(machine, clock, day, v[0], v[2]);
    return FormEnd::Taken;
}
