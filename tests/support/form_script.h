// End-to-end runs of the text forms: each run starts from a known settings
// file and locations file, leaves the map for the change menu, follows the
// script and keeps every `text` dump it asked for by name.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "support/run_program.h"

enum class Program {
    Gvv30,
    Gvc30
};

struct FormRun {
    RunResult result;
    std::map<std::string, std::vector<std::string>> dumps;  // name -> rows
    std::string settings, locations;                        // the files after the run

    // The rows of a dump (1-based row numbers as on the screen).
    const std::string& Row(const std::string& dump, int row) const { return dumps.at(dump).at(row - 1); }
    // Whether text stands anywhere on the dump's screen.
    bool Shows(const std::string& dump, const std::string& text) const;
    // Decimal items of the settings file's line.
    std::vector<double> SettingsItems() const;
};

// The settings line loaded by both programs unless a test gives its own:
// zone 5, Cleveland (41 deg 30 min N, 81 deg 42 min W), standard time,
// offset 0 (the VGA line adds brightness 8, lines on, read-out off, map 1, cities on).
std::string DefaultSettings(Program program);

struct FormFixture {
    std::string locations = "0\n";             // the locations file
    std::string settings;                      // the settings file; empty: DefaultSettings
    std::map<std::string, std::string> files;  // further files in the working directory
    std::string clock = "2024-06-15T12:00:00";
};

// Runs `steps` after "key ESC" (map to main menu) and "key C" (change menu).
// Script lines "dump NAME" become `text NAME.txt`, read back after the run.
FormRun RunForms(Program program, const std::string& steps, const FormFixture& fixture = {});
