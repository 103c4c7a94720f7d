// The DOS command interpreter of the virtual PC: COPY, DEL (with * and ?
// wildcards) and running a .BAT file of such lines. Names are plain file
// names. COPY reads its source through the file lookup (the program's scratch
// files, the working directory, then the shipped data directory) and makes a
// scratch file of the copy; DEL deletes scratch files only. So the commands
// never change a file on a disk, and another running copy never sees them. In batch files "@", ECHO, REM, labels and
// blank lines are harmless; a failing line does not stop the batch, but one
// command runs at most a fixed number of batch lines in all. Any
// other command is refused with a message; nothing is ever handed to a shell.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class FileSystem;

struct CommandResult {
    bool ok = true;
    std::string message;  // what DOS would have printed on failure
};

class CommandInterpreter {
public:
    explicit CommandInterpreter(FileSystem& files) : m_files(files) {}
    // A command line: "COPY A B", "DEL TEMPMAP.*", or NAME / NAME.BAT to run a
    // batch file (found through the file lookup). Case-insensitive.
    CommandResult Run(std::string_view line);

private:
    CommandResult RunLine(std::string_view line, int batchDepth);
    CommandResult Copy(const std::vector<std::string>& args);
    CommandResult Delete(const std::vector<std::string>& args);
    CommandResult RunBatch(const std::string& name, int batchDepth);

    FileSystem& m_files;
    int m_batchLinesLeft = 0;  // of the command being run
};
