// The name tables of the program state and the comment field of a location.
#include "core/program_state.h"

NameTables::NameTables() {
    dayNames = {"", "Monday,", "Tuesday,", "Wednesday,", "Thursday,", "Friday,", "Saturday,", "Sunday,"};
    // clang-format off
    monthNames = {"",     "January", "February", "March",     "April",   "May",     "June",
                  "July", "August",  "September", "October", "November", "December"};
    // clang-format on
    monthAbbreviations = {"", "JAN", "FEB", "MAR", "APR", "May", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int h = 0; h < 24; ++h)
        hourLabels[h] = std::string(1, char('0' + h / 10)) + char('0' + h % 10);
}

std::string FitComment(Edition edition, std::string comment) {
    if (edition == Edition::Vga) comment.resize(MaxCommentLength, ' ');
    return comment;
}

std::string DstTextOf(float dstFlag) { return dstFlag == 1 ? "DAYLIGHT SAVINGS" : "STANDARD"; }
