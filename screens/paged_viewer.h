// The run of the gazetteer and the help viewer: pages turned by the paging
// keys until ESC, and the one-screen notice either shows when its file is
// missing or too short for its pages.
#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "platform/dos/files.h"

class Machine;

// Draws page 1, then follows the keys until ESC.
void RunPagedViewer(Machine& machine, int lastPage, const std::function<void(int page)>& drawPage);

// The file `fileName` when it can be shown: it exists and holds at least
// `recordsNeeded` records of `recordLength` bytes. Otherwise a notice naming
// the file and the problem is shown until a key is pressed, and there is no
// file. A file longer than `maxRecords` records is not a file of the viewer:
// refused through the error path.
std::optional<RandomAccessFile> OpenPagedFile(Machine& machine, std::string_view fileName, int recordLength,
                                              int recordsNeeded, int maxRecords);
