// The page loop of the read-only viewers, and their notice for a file that
// cannot be shown.
#include "screens/paged_viewer.h"

#include <string>

#include "platform/dos/files.h"
#include "platform/machine.h"
#include "screens/page_keys.h"
#include "screens/text_forms.h"

// Holds the draw-and-key loop shared by the viewers and the opening of their files. A viewer calls
// OpenPagedFile first and starts the loop only if it gets a file back. The loop owns the page
// number and redraws whenever a key yields a page, even the same one; other keys leave the screen
// alone.
void RunPagedViewer(Machine& machine, int lastPage, const std::function<void(int page)>& drawPage) {
    int page = 1;
    drawPage(page);
    for (;;) {
        const std::optional<int> next = PageAfterKey(page, lastPage, machine.WaitKey());
        if (!next) continue;
        if (*next == LeavePage) return;
        page = *next;
        drawPage(page);
    }
}

std::optional<RandomAccessFile> OpenPagedFile(Machine& machine, std::string_view fileName, int recordLength,
                                              int recordsNeeded, int maxRecords) {
    std::string problem;
    if (!machine.Files().FindForReading(fileName)) {
        problem = "The file " + std::string(fileName) + " is missing.";
    } else {
        // Both factors are widened before multiplying, so the product is not limited to the range
        // of int. The gazetteer's limit is 62 x 850 = 52700 bytes.
        const size_t maxBytes = static_cast<size_t>(recordLength) * static_cast<size_t>(maxRecords);
        RandomAccessFile file(machine.Files(), fileName, recordLength, maxBytes);
        const int records = file.RecordCount();
        if (records >= recordsNeeded) return file;
        problem = "The file " + std::string(fileName) + " holds " + std::to_string(records) + " of its " +
                  std::to_string(recordsNeeded) + " lines.";
    }
    // Reached with a missing file and with a short one; the problem text tells them apart.
    machine.Text().SetColour(15, 0);
    machine.Text().Clear();
    PrintCentred(machine.Text(), 10, problem);
    PrintCentred(machine.Text(), 12, "Put it in the working folder or in the program's data folder.");
    machine.Text().SetColour(14, 0);
    PrintCentred(machine.Text(), 15, "Press any key to return to GLOBEVIGIL");
    machine.WaitKey();
    return std::nullopt;
}
