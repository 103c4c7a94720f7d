// The one page the web display serves: HTML with its script and style in
// it, built into the program (nothing is read from disk).
#pragma once
#include <string>

// What the page may do: its own script and style, and a WebSocket to the
// address it came from; no other source, and no framing by other pages.
inline constexpr const char* PageContentPolicy =
    "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; connect-src 'self'; "
    "img-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

// The page for programName; viewOnly: it sends no keys and no pointer.
std::string WebPage(const std::string& programName, bool viewOnly);
