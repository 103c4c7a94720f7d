// The rows of a comma-separated test table kept in the source tree: blank
// lines and lines starting with '#' left out, each row split at its commas.
#pragma once
#include <string>
#include <vector>

std::vector<std::vector<std::string>> ReadCsvRows(const std::string& pathInSourceTree);
