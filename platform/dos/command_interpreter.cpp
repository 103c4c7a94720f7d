// COPY, DEL and batch files on the virtual PC's files, never through a shell.
#include "platform/dos/command_interpreter.h"

#include <algorithm>

#include "platform/devices/program_error.h"
#include "platform/dos/dos_wildcard.h"
#include "platform/dos/files.h"
#include "platform/dos/upper_case.h"

namespace {

// Batch files calling batch files stop here (a batch calling itself would never end).
constexpr int MaxBatchDepth = 8;
// Lines of batch files one command may run, at every depth together: a batch
// file that calls itself on each of its lines stays within the depth but
// would run for ever.
constexpr int MaxBatchLines = 1000;
// The largest batch file and the largest file COPY copies (the map's
// pictures are 38 KB); anything bigger is refused before it is read.
constexpr size_t MaxBatchFileBytes = 64 * 1024;
constexpr size_t MaxCopyBytes = 1024 * 1024;

// Ends the whole command, however deep in batch files it is.
struct BatchStopped {
    std::string message;
};

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

CommandResult Failure(std::string message) { return {false, std::move(message)}; }

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

}  // namespace

CommandResult CommandInterpreter::Run(std::string_view line) {
    m_batchLinesLeft = MaxBatchLines;
    try {
        return RunLine(line, 0);
    } catch (const BatchStopped& stop) {
        return Failure(stop.message);
    }
}

CommandResult CommandInterpreter::RunLine(std::string_view line, int batchDepth) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::vector<std::string> words = Words(line);
    if (words.empty()) return {};
    if (words[0].front() == '@') words[0].erase(0, 1);  // "@" only hides the echo
    if (words[0].empty()) words.erase(words.begin());
    if (words.empty() || words[0].front() == ':') return {};
    const std::string command = UpperCase(words[0]);
    const std::vector<std::string> args(words.begin() + 1, words.end());
    try {
        if (command == "REM" || command == "ECHO" || command.rfind("ECHO.", 0) == 0) return {};
        if (command == "COPY") return Copy(args);
        if (command == "DEL" || command == "ERASE") return Delete(args);
        FileSystem::CheckPlainName(words[0]);
        const size_t dot = command.rfind('.');
        if (dot == std::string::npos) return RunBatch(words[0] + ".BAT", batchDepth);
        if (command.substr(dot) == ".BAT") return RunBatch(words[0], batchDepth);
    } catch (const ProgramError& e) {
        return Failure(e.what());
    }
    return Failure("Bad command or file name: " + words[0]);
}

CommandResult CommandInterpreter::Copy(const std::vector<std::string>& args) {
    if (args.size() != 2) return Failure("COPY: expected a source and a destination");
    if (HasWildcard(args[0]) || HasWildcard(args[1])) return Failure("COPY: wildcards are not supported");
    FileSystem::CheckPlainName(args[1]);
    if (!m_files.Readable(args[0])) return Failure("File not found - " + args[0]);
    if (UpperCase(args[0]) == UpperCase(args[1])) return Failure("File cannot be copied onto itself - " + args[1]);
    m_files.WriteScratch(args[1], m_files.ReadAllBytes(args[0], MaxCopyBytes));
    return {};
}

CommandResult CommandInterpreter::Delete(const std::vector<std::string>& args) {
    if (args.size() != 1) return Failure("DEL: expected one file name");
    FileSystem::CheckPlainName(args[0]);
    bool found = false;
    for (const std::string& name : m_files.ScratchNames()) {
        if (!MatchesDosPattern(args[0], name)) continue;
        m_files.RemoveScratch(name);
        found = true;
    }
    if (!found) return Failure("File not found - " + args[0]);
    return {};
}

CommandResult CommandInterpreter::RunBatch(const std::string& name, int batchDepth) {
    if (!m_files.Readable(name)) return Failure("Bad command or file name: " + name.substr(0, name.size() - 4));
    if (batchDepth >= MaxBatchDepth) return Failure(name + ": batch files nested too deeply");
    const std::vector<uint8_t> bytes = m_files.ReadAllBytes(name, MaxBatchFileBytes);
    const std::string content(bytes.begin(), bytes.end());
    // Nothing but blanks and line ends: what a crash leaves of a batch file.
    if (content.find_first_not_of(" \t\r\n") == std::string::npos)
        return Failure(name + ": line 1: no command in the file");
    CommandResult result;
    for (size_t start = 0; start < content.size();) {
        if (m_batchLinesLeft-- == 0)
            throw BatchStopped{name + ": stopped after " + std::to_string(MaxBatchLines) +
                               " lines of batch files (does it call itself?)"};
        const size_t end = std::min(content.find('\n', start), content.size());
        const CommandResult line = RunLine(std::string_view(content).substr(start, end - start), batchDepth + 1);
        if (!line.ok) {
            result.ok = false;
            result.message += (result.message.empty() ? "" : "\n") + line.message;
        }
        start = end + 1;
    }
    return result;
}
