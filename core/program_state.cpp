// The program state's name tables.
#include "core/program_state.h"

ProgramState::ProgramState(Edition e) : edition(e) {
    dayNames = {"", "Monday,", "Tuesday,", "Wednesday,", "Thursday,", "Friday,", "Saturday,", "Sunday,"};
    monthNames = {"",     "January", "February", "March",     "April",   "May",     "June",
                  "July", "August",  "September", "October", "November", "December"};
    monthAbbreviations = {"", "JAN", "FEB", "MAR", "APR", "May", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int h = 0; h < 24; ++h)
        hourLabels[h] = std::string(1, char('0' + h / 10)) + char('0' + h % 10);
}
