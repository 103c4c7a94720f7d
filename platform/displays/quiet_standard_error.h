// Some libraries write to standard error on their own: the sound library
// when there is no sound device, the display libraries when no display
// answers. Over the user's terminal that is noise the program cannot
// explain, so while such a call runs standard error goes nowhere. The
// programs' own messages are printed outside those calls and stay.
#pragma once

class QuietStandardError {
public:
    QuietStandardError();   // standard error to /dev/null from here
    ~QuietStandardError();  // and back to where it went
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;  // the descriptor standard error had, or -1 when it was left alone
};
