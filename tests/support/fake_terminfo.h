// Small terminal descriptions of our own, compiled with tic into a terminfo
// directory of their own, so that terminal tests do not depend on the
// machine's terminfo database. TERMINFO=Directory() with TERM one of:
//   gv-nocup   no cursor addressing (as "dumb")
//   gv-print   a printing terminal (hardcopy)
//   gv-plain   cursor addressing alone: no colours said, no mouse
//   gv-8       8 colours, no mouse, no alternate screen (as "xterm" or "linux" in colours)
//   gv-16      16 colours, a mouse (kmous) and an alternate screen (smcup)
//   gv-256     256 colours, a mouse, an alternate screen and cursor shapes (Ss, Se)
//   gv-direct  2^24 colours
#pragma once
#include <string>

#include "support/temp_dir.h"

class FakeTerminfo {
public:
    FakeTerminfo();  // throws when tic fails
    std::string Directory() const { return (m_dir.Root() / "terminfo").string(); }

private:
    TempDir m_dir;
};
