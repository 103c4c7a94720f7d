// The help viewer: pages of 18 lines of 80 characters from the edition's
// help file, HELPV30.DAT or HELPC30.DAT, as many pages as the file has lines
// for (the last one perhaps short, its missing lines blank).
#include <string>

#include "core/program_state.h"
#include "platform/dos/files.h"
#include "platform/dos/format.h"
#include "platform/machine.h"
#include "screens/paged_viewer.h"
#include "screens/screen_calls.h"
#include "screens/text_forms.h"

namespace {

constexpr int RecordLength = 80;
constexpr int LinesPerPage = 18;
constexpr int MaxPages = 99;  // the page numbers printed have two digits at most

void DrawPage(TextScreen& text, const RandomAccessFile& file, int page, int lastPage) {
    ClearInColour(text, 14);
    // One digit place, and two for a page number of two digits.
    PrintAt(text, 1, 1,
            Format(page < 10 ? "                           & # &" : "                           & ## &",
                   {std::string("HELP - page"), double(page), "of " + std::to_string(lastPage)}));
    text.SetColour(11, 0);
    // Page 3 shows records 18 * 2 + 1 = 37 to 54, on rows 2 to 19, which leaves row 20 blank above
    // the legend.
    for (int i = 0; i < LinesPerPage; ++i)
        PrintAt(text, 2 + i, 1, file.ReadRecord(LinesPerPage * (page - 1) + i + 1));
    text.SetColour(14, 0);
    // The legend offers just the keys that lead to another page: PageAfterKey ignores PgUp on the
    // first page and PgDn on the last.
    if (page == 1) {
        PrintAt(text, 21, 1, "   PG DN:                         END:                          ESC:");
        PrintAt(text, 22, 1, " Next page                     Last page                 Return to GLOBEVIGIL");
    } else if (page == lastPage) {
        PrintAt(text, 21, 1, "    PG UP:                        HOME:                         ESC:");
        PrintAt(text, 22, 1, " Previous page                 First page                Return to GLOBEVIGIL");
    } else {
        PrintAt(text, 21, 1, "PG UP: Previous page           HOME: First page                    ESC:");
        PrintAt(text, 22, 1, "PG DN: Next page               END:  Last page              Return to GLOBEVIGIL");
    }
}

}  // namespace

void HelpViewer(Machine& machine, Edition edition) {
    const char* fileName = edition == Edition::Vga ? "HELPV30.DAT" : "HELPC30.DAT";
    machine.SetMode(ScreenMode::Text25);
    ClearInColour(machine.Text(), 11);
    const std::optional<RandomAccessFile> file =
        OpenPagedFile(machine, fileName, RecordLength, LinesPerPage, LinesPerPage * MaxPages);
    if (!file) return;
    const int lastPage = (file->RecordCount() + LinesPerPage - 1) / LinesPerPage;
    RunPagedViewer(machine, lastPage, [&](int page) { DrawPage(machine.Text(), *file, page, lastPage); });
}
