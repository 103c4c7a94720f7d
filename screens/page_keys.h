// The paging keys of the gazetteer and the help viewer: PgUp and PgDn turn
// one page within the first and the last, Home and End go to them, ESC leaves.
#pragma once
#include <optional>

#include "platform/devices/key.h"

// What a key does on page `page` of `lastPage`: the page to draw (the same
// page for Home on the first page and End on the last), LeavePage for ESC, or
// nothing for a key that does nothing.
constexpr int LeavePage = 0;
std::optional<int> PageAfterKey(int page, int lastPage, Key key);
