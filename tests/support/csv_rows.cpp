/*
 * Loads a comma-separated table from a path below GV_SOURCE_DIR; a file that cannot be opened
 * gives no rows.
 */
#include "support/csv_rows.h"

#include <fstream>
#include <sstream>

std::vector<std::vector<std::string>> ReadCsvRows(const std::string& pathInSourceTree) {
    std::ifstream in(std::string(GV_SOURCE_DIR) + "/" + pathInSourceTree);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream fields(line);
        std::vector<std::string>& row = rows.emplace_back();
        // "a,,b" gives three fields, the middle one empty.
        for (std::string field; std::getline(fields, field, ',');) row.push_back(field);
    }
    return rows;
}
