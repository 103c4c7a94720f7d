// The paging of the gazetteer and the help viewer: PgUp, PgDn, Home and End
// turn the pages, ESC leaves; and the one-screen notice either shows when its
// file is missing or too short for its pages.
#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "platform/key.h"

class Machine;

// What a key does on page `page` of `lastPage`: the page to draw (the same
// page for Home on the first page and End on the last), kLeave for ESC, or
// nothing for a key that does nothing.
constexpr int kLeave = 0;
std::optional<int> PageAfterKey(int page, int lastPage, Key key);

// Draws page 1, then follows the keys until ESC.
void RunPagedViewer(Machine& machine, int lastPage, const std::function<void(int page)>& drawPage);

// Whether `fileName` can be shown: it exists and holds `recordsNeeded`
// records of `recordLength` bytes. Otherwise a notice naming the file and the
// problem is shown until a key is pressed, and the answer is false.
bool CheckPagedFile(Machine& machine, std::string_view fileName, int recordLength, int recordsNeeded);
