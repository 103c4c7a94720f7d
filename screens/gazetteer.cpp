// The gazetteer viewer: a random-access file of 62-character records, 17 to
// a page under a fixed column header.
#include "screens/gazetteer.h"

#include "platform/dos/files.h"
#include "platform/dos/format.h"
#include "platform/machine.h"
#include "screens/paged_viewer.h"
#include "screens/text_forms.h"

namespace {

// Opens the gazetteer file, then gives the shared page loop a callback that draws one page.
// DrawPage asks the file for its records again on every draw, so the page number held by that loop
// is the only state that changes between pages. The viewer ends on ESC, or straight after the
// notice when the file cannot be shown.
constexpr const char* FileName = "GAZ30.DAT";
constexpr int RecordLength = 62;
constexpr int RecordsPerPage = 17;
constexpr int PageCount = 25;

void DrawPage(TextScreen& text, const RandomAccessFile& file, int page) {
    ClearInColour(text, 11);
    PrintAt(text, 1, 1,
            Format("& ## &", {std::string("STATE or                              LATITUDE       LONGITUDE      Pg"),
                              double(page), std::string("of 25")}));
    PrintAt(text, 2, 1, "COUNTRY              CITY             DEG   MIN      DEG   MIN");
    PrintAt(text, 3, 1, std::string(RecordLength, '-'));
    // Records count from 1: page 1 puts records 1 to 17 in rows 4 to 20, and page 25 shows 409 to
    // 425. OpenPagedFile has checked that all 425 exist.
    for (int i = 0; i < RecordsPerPage; ++i)
        PrintAt(text, 4 + i, 1, file.ReadRecord(RecordsPerPage * (page - 1) + i + 1));
    text.SetColour(14, 0);
    if (page == 1) {
        PrintAt(text, 22, 1, "     PG DN:                         END:                          ESC:");
        PrintAt(text, 23, 1, "  Next screen                   Last screen               Return to GLOBEVIGIL");
    } else if (page == PageCount) {
        PrintAt(text, 22, 1, "      PG UP:                        HOME:                         ESC:");
        PrintAt(text, 23, 1, "  Previous screen               First screen              Return to GLOBEVIGIL");
    } else {
        PrintAt(text, 22, 1, "PG UP: Previous screen.        HOME: First screen.                 ESC:");
        PrintAt(text, 23, 1, "PG DN: Next screen.            END:  Last screen.           Return to GLOBEVIGIL");
    }
}

}  // namespace

void Gazetteer(Machine& machine) {
    // Comes before the file is opened, because the notice for a missing or short file is printed
    // on this text screen too.
    EnsureTextScreen(machine);
    // Twice its pages is more than a gazetteer holds.
    const std::optional<RandomAccessFile> file =
        OpenPagedFile(machine, FileName, RecordLength, RecordsPerPage * PageCount, 2 * RecordsPerPage * PageCount);
    if (!file) return;
    // The callback refers to the local file; that holds because RunPagedViewer returns before the
    // file goes out of scope.
    RunPagedViewer(machine, PageCount, [&](int page) { DrawPage(machine.Text(), *file, page); });
}
