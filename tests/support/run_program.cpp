// Runs the programs for end-to-end tests and reads their `text` and `shot` output.
#include "support/run_program.h"

#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "support/wait_until.h"

namespace fs = std::filesystem;

namespace {

// Reads both pipes until they close or the deadline passes; returns false on timeout.
bool DrainPipes(int outFd, int errFd, RunResult& result, std::chrono::steady_clock::time_point deadline) {
    // Both pipes are polled together: reading one to its end first could leave the child blocked
    // on the other once that pipe is full.
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&result.output, &result.errors};
    int open = 2;
    while (open > 0) {
        auto leftMs = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (leftMs <= 0) return false;
        if (poll(fds, 2, static_cast<int>(leftMs)) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            // Events other than POLLIN count too, because a closed writer may show only as POLLHUP
            // and the read must then see the end of file.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // End of file or a real read error retires the pipe; poll skips negative
                // descriptors, and the loop ends when both are retired.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

}  // namespace

// Forks, runs the program in currentDir and collects its output and errors through two pipes until
// both close or the timeout passes, which kills it; the child is then reaped for its exit status.
RunResult RunProcess(const fs::path& program, const std::vector<std::string>& args, const fs::path& currentDir,
                     std::chrono::seconds timeout) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("RunProcess: pipe failed");
    std::vector<std::string> argStrings{program.string()};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers refer into argStrings, which must not change from here until execv.
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("RunProcess: fork failed");
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(outPipe[1]);
        close(errPipe[0]);
        close(errPipe[1]);
        // Standard input is empty, so a program that reads it gets end of file instead of waiting
        // on the test's terminal.
        int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0) dup2(devNull, STDIN_FILENO);
        // The directory changes before execv, so a relative program path is looked up from
        // currentDir. Exit status 126 tells that chdir failed, 127 that execv did.
        if (chdir(currentDir.c_str()) != 0) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent must drop its write ends, or the pipes would never reach end of file and
    // DrainPipes would run into the deadline.
    close(outPipe[1]);
    close(errPipe[1]);
    RunResult result;
    bool finished = DrainPipes(outPipe[0], errPipe[0], result, std::chrono::steady_clock::now() + timeout);
    close(outPipe[0]);
    close(errPipe[0]);
    if (!finished) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // Death by a signal becomes 128 plus its number, as in a shell: SIGKILL after a timeout gives
    // 137.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (!finished) result.errors += "\n[RunProcess: killed after timeout]";
    return result;
}

BackgroundProcess::BackgroundProcess(const fs::path& program, const std::vector<std::string>& args,
                                     const fs::path& currentDir, const fs::path& outputFile) {
    std::vector<std::string> argStrings{program.string()};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    m_pid = fork();
    if (m_pid < 0) throw std::runtime_error("BackgroundProcess: fork failed");
    if (m_pid == 0) {
        // Opened before chdir, so a relative outputFile is taken from the caller's directory;
        // O_APPEND keeps what the file already holds.
        int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        int devNull = open("/dev/null", O_RDONLY);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        if (devNull >= 0) dup2(devNull, STDIN_FILENO);
        if (chdir(currentDir.c_str()) != 0) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
}

BackgroundProcess::~BackgroundProcess() {
    // A status that is not negative means the child has been reaped; its pid may by now belong to
    // another process and must not be signalled.
    if (m_status >= 0) return;
    kill(m_pid, SIGTERM);  // a server cleans up its sockets and lock files on SIGTERM
    if (WaitForExit(std::chrono::seconds(3)) >= 0) return;
    kill(m_pid, SIGKILL);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {}
}

// Checks without blocking until the child is reaped or the timeout passes, then returns the exit
// status, or a negative value if it still runs. The status is kept, so later calls return it
// without another waitpid.
int BackgroundProcess::WaitForExit(std::chrono::milliseconds timeout) {
    WaitUntil(
        [&] {
            int status = 0;
            if (m_status < 0 && waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return m_status >= 0;
        },
        timeout);
    return m_status;
}

RunResult RunScript(const TempDir& dir, const ScriptedRun& run) {
    fs::path scriptFile = dir.Root() / "script.txt";
    {
        // The enclosing block closes the stream, so the script is written out before the program
        // starts.
        std::ofstream out(scriptFile, std::ios::binary);
        out << run.script;
        if (!out) throw std::runtime_error("RunScript: cannot write the script");
    }
    std::vector<std::string> args{"--display=headless", "--dir=" + dir.WorkDir().string(),
                                  "--clock=" + run.clock, "--script=" + scriptFile.string()};
    args.insert(args.end(), run.extraArgs.begin(), run.extraArgs.end());
    return RunProcess(run.program, args, dir.Root());
}

RunResult RunScript(const TempDir& dir, const std::string& script, const fs::path& program) {
    ScriptedRun run;
    run.program = program;
    run.script = script;
    return RunScript(dir, run);
}

std::vector<std::string> ReadTextDump(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("ReadTextDump: no file " + file.string());
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    return rows;
}

std::string ReadTextDumpJoined(const fs::path& file) {
    std::string joined;
    for (const auto& row : ReadTextDump(file)) joined += row + '\n';
    return joined;
}

// Columns count from 1: {5, "AB"} fills columns 5 and 6 of 80 blanks. Later texts overwrite
// earlier ones, and one running past column 80 lengthens the row.
std::string Row(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string row(80, ' ');
    for (const auto& [column, text] : texts) row.replace(column - 1, text.size(), text);
    return row;
}

IndexedImage ReadIndexedPng(const fs::path& file) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) throw std::runtime_error("ReadIndexedPng: no file " + file.string());
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    IndexedImage image;
    std::vector<png_bytep> rows;
    // libpng reports errors by jumping back here. image and rows are declared above it, so that
    // the jump skips no destructors and the throw cleans them up.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("ReadIndexedPng: " + file.string() + " is not a readable PNG");
    }
    png_init_io(png, in.get());
    png_read_info(png, info);
    bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    if (indexed) {
        png_set_packing(png);  // 1, 2 and 4-bit indices become one byte each
        image.width = static_cast<int>(png_get_image_width(png, info));
        image.height = static_cast<int>(png_get_image_height(png, info));
        png_colorp colours = nullptr;
        int count = 0;
        png_get_PLTE(png, info, &colours, &count);
        for (int i = 0; i < count; ++i) image.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
        // Needed after png_set_packing so that the rows come out unpacked, one byte per pixel, as
        // the buffer below expects.
        png_read_update_info(png, info);
        image.indices.resize(static_cast<size_t>(image.width) * image.height);
        rows.resize(image.height);
        for (int y = 0; y < image.height; ++y) rows[y] = image.indices.data() + static_cast<size_t>(y) * image.width;
        png_read_image(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!indexed) throw std::runtime_error("ReadIndexedPng: " + file.string() + " is not an indexed-colour PNG");
    return image;
}
