// The script of a headless run: parsing its lines and carrying them out at
// the program's idle points, with the virtual clock moving only in waits.
#include "platform/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/devices/cp437_text.h"
#include "platform/devices/program_error.h"
#include "platform/devices/text_screen.h"
#include "platform/displays/output_file.h"
#include "platform/displays/png_file.h"
#include "platform/dos/upper_case.h"
#include "platform/escaped_text.h"

namespace {

// Names are stored in upper case because ParseKeyName raises the script's word before it compares;
// a lower-case entry here would never match.
struct NamedKey {
    const char* name;
    Key key;
};
// clang-format off
constexpr NamedKey NamedKeys[] = {
    {"ESC", Key::Char(Ascii::Escape)},     {"ENTER", Key::Char(Ascii::Enter)}, {"SPACE", Key::Char(Ascii::Space)},
    {"BACKSPACE", Key::Char(Ascii::Backspace)}, {"TAB", Key::Char(Ascii::Tab)}, {"UP", Key::Scan(Scan::Up)},
    {"DOWN", Key::Scan(Scan::Down)},       {"LEFT", Key::Scan(Scan::Left)},    {"RIGHT", Key::Scan(Scan::Right)},
    {"PGUP", Key::Scan(Scan::PgUp)},       {"PGDN", Key::Scan(Scan::PgDn)},    {"HOME", Key::Scan(Scan::Home)},
    {"END", Key::Scan(Scan::End)},
};
// clang-format on

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The blank-separated words of text, stopping at a word that starts a comment.
// The first word is taken even when it is "#" (key #).
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && IsBlank(text[pos])) ++pos;
        if (pos == text.size()) break;
        // A # starts a comment only at the head of a word, so "a#b.png" stays one word, while "key
        // # # note" gives the single word "#".
        if (text[pos] == '#' && !words.empty()) break;
        size_t end = pos;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

// A single visible ASCII character is its own key with its case kept, so "a" and "A" differ;
// longer names match in any case. A blank cannot arrive as a word, hence the name SPACE.
std::optional<Key> ParseKeyName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 33 && name[0] <= 126) return Key::Char(static_cast<uint8_t>(name[0]));
    std::string upper = UpperCase(name);
    for (const NamedKey& named : NamedKeys)
        if (upper == named.name) return named.key;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole word: "12x" stops at the x and is refused, as are a leading
    // plus and a value too large for an int. A minus sign passes.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The longest wait: 100 years, far inside what the clock's seconds hold to
// the millisecond (a double is exact in whole seconds to 2^53).
constexpr double MaxWaitSeconds = 100 * 365.25 * 86400;

std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as !(value >= 0) so that "nan", which from_chars accepts, is refused along with
    // negative numbers; "inf" fails the upper limit.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !(value >= 0) || value > MaxWaitSeconds)
        return std::nullopt;
    return value;
}

// The action of a line with fixed arguments, or the problem with them.
Result<ScriptAction> ParseFixedArguments(const std::string& command, const std::vector<std::string_view>& args) {
    // Each branch tests the count before it touches args, so a missing argument becomes a Refusal
    // and not a read past the end.
    auto count = [&](size_t n) { return args.size() == n; };
    ScriptAction action;
    if (command == "key") {
        const std::optional<Key> key = count(1) ? ParseKeyName(args[0]) : std::nullopt;
        if (!key) return Refusal{"key needs one key name (a character, ESC, ENTER, ...)"};
        action.kind = ScriptAction::Kind::Keys;
        action.keys = {*key};
    } else if (command == "wait") {
        const std::optional<double> seconds = count(1) ? ParseSeconds(args[0]) : std::nullopt;
        if (!seconds) return Refusal{"wait needs a number of seconds from 0 to 3155760000 (100 years)"};
        action.kind = ScriptAction::Kind::Wait;
        action.seconds = *seconds;
    } else if (command == "mouse") {
        const std::optional<int> x = count(2) ? ParseInt(args[0]) : std::nullopt;
        const std::optional<int> y = count(2) ? ParseInt(args[1]) : std::nullopt;
        if (!x || !y) return Refusal{"mouse needs two whole numbers X Y"};
        action.kind = ScriptAction::Kind::Mouse;
        action.x = *x;
        action.y = *y;
    } else {
        // What is left here is "shot" or "text", the only other commands ParseAction passes on. A
        // command added to its list without a branch above would be taken for "text". File names
        // cannot hold blanks, since Words has split them.
        if (!count(1)) return Refusal{command + " needs one file name"};
        action.kind = command == "shot" ? ScriptAction::Kind::Shot : ScriptAction::Kind::Text;
        action.argument = std::string(args[0]);
    }
    return action;
}

// The action of one line that is neither blank nor a comment, or its problem.
Result<ScriptAction> ParseAction(std::string_view line) {
    size_t commandEnd = 0;
    while (commandEnd < line.size() && !IsBlank(line[commandEnd])) ++commandEnd;
    std::string command(line.substr(0, commandEnd));
    // Only the one blank after the command is dropped. Further blanks belong to the text, so
    // "type" followed by two blanks and "a" types a blank and then "a"; a # in such a text is kept
    // too.
    std::string_view rest = commandEnd < line.size() ? line.substr(commandEnd + 1) : std::string_view();
    ScriptAction action;
    if (command == "type" || command == "line") {
        // A bare "line" is allowed and gives just Enter, whereas a bare "type" would do nothing
        // and is refused.
        if (command == "type" && rest.empty()) return Refusal{"type needs a text"};
        action.kind = ScriptAction::Kind::Keys;
        for (char c : Cp437FromUtf8(rest)) action.keys.push_back(Key::Char(static_cast<uint8_t>(c)));
        if (command == "line") action.keys.push_back(Key::Char(Ascii::Enter));
        return action;
    }
    if (command == "expect") {
        if (rest.empty()) return Refusal{"expect needs a text"};
        action.kind = ScriptAction::Kind::Expect;
        // Converted once here, because CarryOut compares it with screen rows that are in code page
        // 437 as well.
        action.argument = Cp437FromUtf8(rest);
        return action;
    }
    if (command == "key" || command == "wait" || command == "mouse" || command == "shot" || command == "text")
        return ParseFixedArguments(command, Words(rest));
    return Refusal{"unknown action \"" + command + "\""};
}

}  // namespace

// Parses the whole script before any of it runs and stops at the first bad line. The Refusal is
// kept by the ScriptRunner and thrown as ScriptStop at the first idle point or in CheckFinished.
ParsedScript ParseScript(std::string_view name, std::string_view content) {
    std::vector<ScriptAction> actions;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so messages give the line as an
        // editor shows it.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t first = 0;
        while (first < line.size() && IsBlank(line[first])) ++first;
        if (first == line.size() || line[first] == '#') continue;
        Result<ScriptAction> action = ParseAction(line.substr(first));
        if (!action.HasValue())
            return Refusal{std::string(name) + ": line " + std::to_string(lineNumber) + ": " + action.Reason()};
        actions.push_back(std::move(action).Value());
        actions.back().lineNumber = lineNumber;
    }
    return actions;
}

std::unique_ptr<ScriptRunner> ScriptRunner::FromFile(const std::filesystem::path& file) {
    // The name heads every message of the script, on one line whatever it holds.
    const std::string name = EscapedControls(file.string(), LineBreaks::Escape);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) throw ProgramError(name + ": cannot read the script");
    std::string content;
    char buffer[4096];
    while (const size_t got = std::fread(buffer, 1, sizeof buffer, in.get())) content.append(buffer, got);
    // fread returns 0 both at the end and on an error; without this test a half-read script would
    // run as if it were complete.
    if (std::ferror(in.get())) throw ProgramError(name + ": cannot read the script");
    return std::make_unique<ScriptRunner>(name, content);
}

// m_script is parsed with m_name, as name has been moved from by then; this needs m_name to be
// declared before m_script.
ScriptRunner::ScriptRunner(std::string name, std::string_view content)
    : m_name(std::move(name)), m_script(ParseScript(m_name, content)) {}

ScriptRunner::ScriptRunner(std::string name, std::vector<ScriptAction> actions)
    : m_name(std::move(name)), m_script(std::move(actions)) {}

// New lines are taken only once the queued keys are read and no wait runs. Lines are then carried
// out until one gives the program something to react to, and after that clock time passes: the
// whole sleep, or one step of a wait.
void ScriptRunner::AtIdlePoint(InputQueue& input, PcClock& clock, const ScreenView& screen, double sleepSeconds) {
    if (!m_script.HasValue()) throw ScriptStop{2, m_script.Reason()};
    if (!input.HasKey() && !WaitRunning()) {
        while (true) {
            if (m_next == m_script.Value().size()) throw ScriptStop{0, {}};
            // m_next moves on before the line runs, so a line that throws is not carried out
            // again.
            if (CarryOut(input, screen, m_script.Value()[m_next++])) break;
        }
    }
    if (sleepSeconds > 0) {
        clock.Advance(sleepSeconds);
        // A sleep uses up the script's wait: with 5 seconds left, a sleep of 2 leaves 3 and one of
        // 7 leaves 0. The excess is not taken from a later wait.
        m_waitLeftSeconds = std::max(0.0, m_waitLeftSeconds - sleepSeconds);
    } else if (WaitRunning() && !input.HasKey()) {
        StepWait(clock);
    }
}

void ScriptRunner::CheckFinished() const {
    if (!m_script.HasValue()) throw ScriptStop{2, m_script.Reason()};
    // A last "wait" still running does not count as left over, because m_next is already past it.
    if (m_next < m_script.Value().size())
        Stop(2, m_script.Value()[m_next], "not carried out: the program ended before this line");
}

// Steps end at whole seconds, so the program gets an idle point at each change of the clock. A
// wait of 2.5 begun a quarter into a second goes in steps of 0.75, 1 and 0.75.
void ScriptRunner::StepWait(PcClock& clock) {
    double toNextSecond = clock.SecondsToNextSecond();
    // Guards against a step of zero or less, with which the wait would never end.
    if (toNextSecond <= 0 || toNextSecond > 1) toNextSecond = 1;
    double step = std::min(m_waitLeftSeconds, toNextSecond);
    clock.Advance(step);
    m_waitLeftSeconds -= step;
    // Drops the rounding remainder of the subtractions, which would otherwise cost one more idle
    // point.
    if (m_waitLeftSeconds < 1e-9) m_waitLeftSeconds = 0;
}

namespace {

// A row of the text screen in UTF-8 without its trailing blanks.
std::string TrimmedRow(const TextScreen& text, int row) {
    std::string rowText = Utf8FromCp437(text.RowText(row));
    // For a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole row is
    // erased.
    rowText.erase(rowText.find_last_not_of(' ') + 1);
    return rowText;
}

}  // namespace

// Returns true when the line gave input or started a wait, which ends the script's turn; false
// lets the next line run at the same idle point. So "wait 0" and an empty key list do not end the
// turn.
bool ScriptRunner::CarryOut(InputQueue& input, const ScreenView& screen, const ScriptAction& action) {
    switch (action.kind) {
    case ScriptAction::Kind::Keys:
        for (Key key : action.keys) input.PushKey(key);
        return !action.keys.empty();
    case ScriptAction::Kind::Wait:
        m_waitLeftSeconds = action.seconds;
        return action.seconds > 0;
    case ScriptAction::Kind::Mouse:
        input.PushPointerMove(action.x, action.y);
        return true;
    case ScriptAction::Kind::Shot: {
        // The frame's spans point into the machine only until its next call or idle point, so the
        // picture is written at once.
        Frame frame = screen.frame();
        const Result<void> written = WriteIndexedPng(action.argument, frame.width, frame.height, frame.pixels,
                                                     frame.palette, action.shotScale);
        if (!written.HasValue()) Stop(1, action, written.Reason());
        return false;
    }
    case ScriptAction::Kind::Text: {
        const TextScreen& text = screen.text;
        std::string dump;
        // Rows keep their trailing blanks here, unlike in Print.
        for (int row = 1; row <= text.Rows(); ++row) dump += Utf8FromCp437(text.RowText(row)) + '\n';
        const Result<void> written = WriteOutputFile(
            action.argument, std::span(reinterpret_cast<const uint8_t*>(dump.data()), dump.size()));
        if (!written.HasValue()) Stop(1, action, written.Reason());
        return false;
    }
    case ScriptAction::Kind::Print: {
        const TextScreen& text = screen.text;
        std::string page;
        // A non-empty argument leaves out the rows that contain it. The test for empty is needed
        // because an empty string is found in every row, which would drop them all.
        for (int row = 1; row <= text.Rows(); ++row)
            if (action.argument.empty() || text.RowText(row).find(action.argument) == std::string::npos)
                page += TrimmedRow(text, row) + '\n';
        page.erase(page.find_last_not_of('\n') + 1);  // and the empty rows below the last written one
        if (!page.empty()) page += '\n';
        std::fputs(page.c_str(), stdout);
        // Flushed now so that a failed write shows up here and ends the run with status 1.
        if (std::fflush(stdout) != 0) Stop(1, action, "cannot write the standard output");
        return false;
    }
    case ScriptAction::Kind::Expect: {
        const TextScreen& text = screen.text;
        // The text must lie within one row; one that runs over a row's end is not found.
        for (int row = 1; row <= text.Rows(); ++row)
            if (text.RowText(row).find(action.argument) != std::string::npos) return false;
        // Hides the parameter of the same name from here on; the rows are read through text.
        std::string screen;
        for (int row = 1; row <= text.Rows(); ++row) screen += "\n|" + TrimmedRow(text, row);
        Stop(3, action, "expected \"" + Utf8FromCp437(action.argument) + "\" on the screen, which shows:" + screen);
    }
    }
    return false;
}

// Always throws, so callers need no return after it. Actions without a line number get the name
// alone before the problem.
void ScriptRunner::Stop(int status, const ScriptAction& action, const std::string& problem) const {
    const std::string line = action.lineNumber > 0 ? ": line " + std::to_string(action.lineNumber) : "";
    throw ScriptStop{status, m_name + line + ": " + problem};
}
