// Text from outside (file names, lines of batch files and scripts) in a
// message on standard error: its control characters are shown as \xNN, so
// that no message can move the cursor, clear the screen or set the
// terminal's title.
#pragma once
#include <string>
#include <string_view>

// Keep: a line break stays one (the message's own lines); Escape: it is shown as \x0a too.
enum class LineBreaks {
    Keep,
    Escape
};

// text with every byte below 0x20, DEL, the C1 controls (U+0080 to U+009F),
// the marks that show nothing or turn the text around (a byte-order mark, a
// zero-width space, a right-to-left override; each of their bytes) and
// every byte that is not part of a valid UTF-8 sequence shown as \xNN
// (two lower-case hex digits a byte); all else as it stands.
std::string EscapedControls(std::string_view text, LineBreaks lineBreaks);
