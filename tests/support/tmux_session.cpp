// The tmux session of the terminal tests.
#include "support/tmux_session.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "support/wait_until.h"

namespace {

// The channel a recorded session's command waits on until its output is piped to the file.
constexpr const char* StartChannel = "gv-start";

}  // namespace

TmuxSession::TmuxSession(const TempDir& dir, int columns, int rows, const std::string& program, const std::string& colorTerm,
                         Shell shell, const Extras& extras)
    : m_dir(dir) {
    static int sessions = 0;
    // The process id keeps test programs running side by side apart, the counter the sessions
    // within one of them; each socket name gets its own tmux server.
    m_socket = "gv-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
    std::string environment = colorTerm.empty() ? "unset COLORTERM; " : "export COLORTERM=" + colorTerm + "; ";
    if (!extras.shellSetup.empty()) environment += extras.shellSetup + "; ";
    const std::string size[] = {"-x", std::to_string(columns), "-y", std::to_string(rows)};
    if (shell == Shell::JobControl) {
        // The program alone on its command line, so that a stopped job stays the shell's current one.
        Tmux({"new-session", "-d", size[0], size[1], size[2], size[3], "env PS1='$ ' bash --norc --noprofile -i"});
        Line(environment + "trap : INT");
        Line(program + " --display=terminal --dir=" + dir.WorkDir().string());
        return;
    }
    // A recorded program starts only once its output goes to the file.
    const std::string start = extras.recordOutput.empty() ? "" : "tmux -f /dev/null -L " + m_socket + " wait-for " + StartChannel + "; ";
    // The no-op trap lets the shell outlive a Ctrl-C and still report, while the program starts
    // with the default handling, because caught signals are reset on exec. The echo must come
    // straight after the program, or $? would be another command's status. The final sleep keeps
    // the pane open for reading.
    const std::string command = start + environment + "trap : INT; " + program + " --display=terminal --dir=" +
                                dir.WorkDir().string() + "; echo EXITED $?; stty -a | grep -o -- '-\\?icanon'; sleep 600";
    Tmux({"new-session", "-d", size[0], size[1], size[2], size[3], command});
    if (extras.recordOutput.empty()) return;
    // The pipe is attached before the channel is signalled; the other way round, the program's
    // first bytes could miss the file.
    Tmux({"pipe-pane", "-o", "cat > '" + extras.recordOutput.string() + "'"});
    Tmux({"wait-for", "-S", StartChannel});
}

// Ends only the server on this session's socket, and the pane with it.
TmuxSession::~TmuxSession() { Tmux({"kill-server"}); }

void TmuxSession::Line(const std::string& text) const {
    // With -l the text is sent literally, so a word that is also a key name is typed out; Enter
    // therefore needs a call of its own.
    Keys({"-l", text});
    Keys({"Enter"});
}

std::string TmuxSession::ProgramPid() const {
    // The pane's process is the shell, and the kernel lists its children by id. With no child the
    // result is an empty string.
    const std::string shell = Format("#{pane_pid}");
    std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
    std::string pid;
    children >> pid;
    return pid;
}

void TmuxSession::ReportExit() const { Line("echo EXITED $?; stty -a | grep -o -- '-\\?icanon'"); }

RunResult TmuxSession::Tmux(std::vector<std::string> args) const {
    // The empty configuration keeps the user's tmux settings out, and the socket name sends each
    // command to this session's server.
    args.insert(args.begin(), {"tmux", "-f", "/dev/null", "-L", m_socket});
    return RunProcess("/usr/bin/env", args, m_dir.Root());
}

std::string TmuxSession::Format(const std::string& format) const {
    std::string value = Tmux({"display-message", "-p", format}).output;
    // For an empty or all-newline value the search gives npos, and npos + 1 is 0, so everything is
    // erased.
    value.erase(value.find_last_not_of('\n') + 1);
    return value;
}

std::string TmuxSession::Screen(bool withColours) const {
    return withColours ? Tmux({"capture-pane", "-p", "-e"}).output : Tmux({"capture-pane", "-p"}).output;
}

int TmuxSession::ColumnOf(const std::string& text) const {
    const std::string screen = Screen();
    const size_t at = screen.find(text);
    if (at == std::string::npos) return -1;
    const size_t newline = screen.rfind('\n', at);
    // No newline before the match means it is on the first row.
    const size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
    const std::string before = screen.substr(lineStart, at - lineStart);
    int cells = 0;  // UTF-8 characters, one a cell
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte letter adds one cell.
    for (const unsigned char c : before) cells += (c & 0xC0) != 0x80;
    return cells;
}

std::string TmuxSession::SettledScreen() const {
    std::string last, now;
    WaitUntil([&] {
        // Moves the previous capture to last and stores a new one in now, so each poll compares
        // two neighbouring captures. When the deadline passes, the latest capture is returned,
        // settled or not.
        last = std::exchange(now, Screen(true));
        return now == last;
    });
    return now;
}

bool TmuxSession::WaitFor(const std::string& text) const {
    return WaitUntil([&] { return Screen().find(text) != std::string::npos; });
}

void TmuxSession::Keys(const std::vector<std::string>& keys) const {
    std::vector<std::string> args{"send-keys"};
    args.insert(args.end(), keys.begin(), keys.end());
    Tmux(args);
}

void TmuxSession::ExpectTerminalRestored() const {
    ASSERT_TRUE(WaitFor("icanon")) << Screen();
    std::istringstream lines(Screen());
    bool canonical = false;
    // The wait above also matches "-icanon", which means raw mode; only a whole line "icanon"
    // proves canonical mode.
    for (std::string line; std::getline(lines, line);) canonical = canonical || line == "icanon";
    EXPECT_TRUE(canonical) << Screen();
    EXPECT_EQ(Format("#{alternate_on}"), "0");
}
