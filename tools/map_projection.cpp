// The programs' own map projections for the data generators (tools/gvmap.py),
// so that a generated picture or zone file puts every latitude and longitude
// on exactly the pixel the programs compute, whatever the CPU.
//
// Reads requests from standard input, one a line: a command and its numbers,
// separated by blanks; answers each with one line of results in the same
// order. Numbers are read as the programs read their files. Commands:
//   vga-row LAT...            VGA screen row of each latitude (north positive)
//   vga-column WEST...        VGA screen column of each longitude (west positive)
//   vga-row-latitude ROW...   latitude where the VGA row position (the value
//                             whose whole part is the row) reaches ROW, read as
//                             a double: ROW = r is the top edge of row r,
//                             r + 0.5 its centre
//   cga-row, cga-row-latitude the same for the CGA map
//   cga-column WEST...        CGA column of each longitude, not rounded
//   single TEXT...            each number as a single, printed exactly
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "cga/cga_projection.h"
#include "platform/dos/number_text.h"
#include "vga/projection.h"

namespace {

// The latitude in degrees whose row position (a single-precision function,
// growing southward) reaches target: bisection in double precision.
template <typename RowPosition>
double LatitudeAtRowPosition(double target, RowPosition rowPosition) {
    double north = 89.0, south = -89.0;
    for (int i = 0; i < 80; ++i) {
        const double middle = (north + south) / 2.0;
        if (rowPosition(static_cast<float>(middle)) > target) south = middle;
        else north = middle;
    }
    return (north + south) / 2.0;
}

std::optional<std::string> Answer(const std::string& command, const std::string& word) {
    const std::optional<float> single = ParseSingleField(word);
    const std::optional<double> real = ParseDoubleField(word);
    if (!single || !real) return std::nullopt;
    char text[40];
    if (command == "vga-row") std::snprintf(text, sizeof text, "%d", LatitudeToY(*single));
    else if (command == "vga-column") std::snprintf(text, sizeof text, "%d", LongitudeToX(*single));
    else if (command == "cga-row") std::snprintf(text, sizeof text, "%.0f", CgaLatitudeToY(*single));
    else if (command == "cga-column") std::snprintf(text, sizeof text, "%.17g", static_cast<double>(CgaLongitudeToX(*single)));
    else if (command == "vga-row-latitude")
        std::snprintf(text, sizeof text, "%.17g", LatitudeAtRowPosition(*real, LatitudeToRowPosition));
    else if (command == "cga-row-latitude")
        std::snprintf(text, sizeof text, "%.17g", LatitudeAtRowPosition(*real, CgaLatitudeToRowPosition));
    else if (command == "single") std::snprintf(text, sizeof text, "%.17g", static_cast<double>(*single));
    else return std::nullopt;
    return std::string(text);
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command, word, answer;
        words >> command;
        while (words >> word) {
            const std::optional<std::string> value = Answer(command, word);
            if (!value) {
                std::fprintf(stderr, "gv_map_projection: cannot answer \"%s %s\"\n", command.c_str(), word.c_str());
                return 2;
            }
            if (!answer.empty()) answer += ' ';
            answer += *value;
        }
        std::printf("%s\n", answer.c_str());
        std::fflush(stdout);
    }
    return 0;
}
