// The paging keys of the read-only viewers.
#include "screens/page_keys.h"

// Maps a key to a page from 1 to lastPage, so LeavePage, being 0, can never be mistaken for a
// page.
std::optional<int> PageAfterKey(int page, int lastPage, Key key) {
    if (key.IsChar(static_cast<char>(Ascii::Escape))) return LeavePage;
    if (key.IsScan(Scan::PgUp) && page > 1) return page - 1;
    if (key.IsScan(Scan::PgDn) && page < lastPage) return page + 1;
    if (key.IsScan(Scan::Home)) return 1;
    if (key.IsScan(Scan::End)) return lastPage;
    return std::nullopt;
}
