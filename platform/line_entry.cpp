// Line entry on the machine's keyboard and text screen.
#include "platform/line_entry.h"

#include "platform/machine.h"

namespace {

// The text cursor shows while a line is read, also when the read ends by an exception.
class PromptWaiting {
public:
    explicit PromptWaiting(Machine& machine) : m_machine(machine) { machine.SetPromptWaiting(true); }
    ~PromptWaiting() { m_machine.SetPromptWaiting(false); }
    PromptWaiting(const PromptWaiting&) = delete;
    PromptWaiting& operator=(const PromptWaiting&) = delete;

private:
    Machine& m_machine;
};

// One line typed with echo; Enter ends it, Escape on an empty line leaves
// (nothing). Extended keys and control characters other than Backspace,
// Escape and Enter are ignored.
std::optional<std::string> ReadEchoedLine(Machine& machine) {
    const PromptWaiting waiting(machine);
    TextScreen& text = machine.Text();
    std::string line;
    while (true) {
        const Key key = machine.WaitKey();
        if (key.extended) continue;
        if (key.code == Ascii::Enter) return line;
        if (key.code == Ascii::Escape && line.empty()) return std::nullopt;
        if (key.code == Ascii::Backspace || key.code == Ascii::Escape) {
            const size_t keep = key.code == Ascii::Backspace && !line.empty() ? line.size() - 1 : 0;
            while (line.size() > keep) {
                line.pop_back();
                text.Backspace();
            }
            continue;
        }
        if (key.code < Ascii::Space || key.code == 127) continue;
        if (line.size() >= MaxEntryLength) {
            machine.Beep();
            continue;
        }
        line += static_cast<char>(key.code);
        text.Print(std::string_view(&line.back(), 1));
    }
}

// The prompt, then one line as typed.
std::optional<std::string> EnterWholeLine(Machine& machine, std::string_view prompt) {
    machine.Text().Print(prompt);
    std::optional<std::string> line = ReadEchoedLine(machine);
    if (line) machine.Text().NewLine();
    return line;
}

}  // namespace

std::optional<std::vector<EntryItem>> EnterLine(Machine& machine, std::string_view prompt, const std::vector<Field>& fields) {
    while (true) {
        const std::optional<std::string> line = EnterWholeLine(machine, prompt);
        if (!line) return std::nullopt;
        if (std::optional<std::vector<EntryItem>> items = SplitEntryLine(*line, fields)) return items;
        machine.Text().PrintLine(RedoMessage);
    }
}

std::optional<std::vector<float>> EnterNumbers(Machine& machine, std::string_view prompt, int count) {
    const std::optional<std::vector<EntryItem>> items =
        EnterLine(machine, prompt, std::vector<Field>(static_cast<size_t>(count), Field::Number));
    if (!items) return std::nullopt;
    std::vector<float> numbers;
    for (const EntryItem& item : *items) numbers.push_back(std::get<float>(item));
    return numbers;
}

std::optional<std::string> EnterText(Machine& machine, std::string_view prompt) {
    std::optional<std::vector<EntryItem>> items = EnterLine(machine, prompt, {Field::Text});
    if (!items) return std::nullopt;
    return std::get<std::string>(std::move(items->front()));
}
