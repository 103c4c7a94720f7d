// Sequential comma-separated files: the reader takes items across commas and
// line ends; the writer writes what the reader reads back exactly.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/devices/program_error.h"
#include "platform/dos/files.h"
#include "platform/dos/number_text.h"

namespace {

constexpr char EndOfFileMark = 0x1A;  // DOS text files may end with Ctrl-Z

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// A text the writer can put between double quotes and the reader give back.
bool IsWritableText(std::string_view text) {
    for (char c : text)
        if (c == '"' || static_cast<unsigned char>(c) < 32 || c == 127) return false;
    return true;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Where the item that starts at pos ends: at the first comma (when
// commaEnds), double quote (when quoteEnds) or line end, else at the end.
// A plain loop: the files are read a character at a time anyway.
size_t ItemEnd(std::string_view content, size_t pos, bool commaEnds, bool quoteEnds) {
    for (; pos < content.size(); ++pos) {
        const char c = content[pos];
        if (IsLineEnd(c) || (commaEnds && c == ',') || (quoteEnds && c == '"')) return pos;
    }
    return pos;
}

}  // namespace

SequentialReader::SequentialReader(const FileSystem& files, std::string_view name, size_t maxBytes) : m_name(name) {
    const std::vector<uint8_t> bytes = files.ReadAllBytes(name, maxBytes);
    m_content.assign(bytes.begin(), bytes.end());
    const size_t mark = m_content.find(EndOfFileMark);
    if (mark != std::string::npos) m_content.resize(mark);
    const auto notText = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 32 && !IsBlank(c) && !IsLineEnd(c)) || byte == 127;
    };
    const auto bad = std::find_if(m_content.begin(), m_content.end(), notText);
    if (bad != m_content.end()) {
        const auto line = 1 + std::count(m_content.begin(), bad, '\n');
        throw ProgramError(m_name + ": line " + std::to_string(line) + ": not a text file (byte " +
                           std::to_string(static_cast<unsigned char>(*bad)) + ")");
    }
}

bool SequentialReader::AtEnd() const {
    for (size_t i = m_pos; i < m_content.size(); ++i)
        if (!IsBlank(m_content[i]) && !IsLineEnd(m_content[i])) return false;
    return true;
}

int SequentialReader::NextItemLine() const {
    int line = m_line;
    for (size_t i = m_pos; i < m_content.size() && (IsBlank(m_content[i]) || IsLineEnd(m_content[i])); ++i)
        if (m_content[i] == '\n') ++line;
    return line;
}

// The next item: skips blanks and line ends, then reads a quoted text or an
// unquoted item up to the next comma or line end, and moves past the separator.
SequentialReader::Item SequentialReader::NextItem() {
    while (m_pos < m_content.size() && (IsBlank(m_content[m_pos]) || IsLineEnd(m_content[m_pos]))) {
        if (m_content[m_pos] == '\n') ++m_line;
        ++m_pos;
    }
    if (m_pos >= m_content.size())
        throw ProgramError(m_name + ": line " + std::to_string(m_lastItemLine) + ": item missing at end of file");
    m_lastItemLine = m_line;
    const std::string_view content = m_content;
    Item item;
    item.quoted = content[m_pos] == '"';
    if (item.quoted) {
        const size_t close = ItemEnd(content, m_pos + 1, false, true);
        if (close == content.size() || content[close] != '"')
            throw ProgramError(m_name + ": line " + std::to_string(m_line) + ": text without its closing quote");
        item.text = content.substr(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        while (m_pos < content.size() && IsBlank(content[m_pos])) ++m_pos;
        if (m_pos < content.size() && content[m_pos] != ',' && !IsLineEnd(content[m_pos]))
            throw ProgramError(m_name + ": line " + std::to_string(m_line) + ": unexpected text after a quoted text");
    } else {
        const size_t end = ItemEnd(content, m_pos, true, false);
        item.text = TrimTrailingBlanks(content.substr(m_pos, end - m_pos));
        m_pos = end;
    }
    if (m_pos < content.size() && content[m_pos] == ',') ++m_pos;
    return item;
}

// The next item as a number of type T, parsed from its own digits.
template <typename T>
T SequentialReader::ReadNumber(const char* what) {
    const Item item = NextItem();
    std::optional<T> value;
    if (!item.quoted) {
        if constexpr (std::is_same_v<T, float>) value = ParseSingleField(item.text);
        else value = ParseDoubleField(item.text);
    }
    if (!value) {
        const std::string found =
            item.text.empty() && !item.quoted ? std::string("nothing") : std::string("\"").append(item.text).append("\"");
        throw ProgramError(m_name + ": line " + std::to_string(m_line) + ": expected " + what + ", found " + found);
    }
    return *value;
}

float SequentialReader::ReadSingle() { return ReadNumber<float>("a number"); }

double SequentialReader::ReadDouble() { return ReadNumber<double>("a number"); }

int16_t SequentialReader::ReadInteger() {
    const double value = std::nearbyint(ReadNumber<double>("a whole number"));
    if (value < -32768.0 || value > 32767.0)
        throw ProgramError(m_name + ": line " + std::to_string(m_line) + ": number out of range for an integer");
    return static_cast<int16_t>(value);
}

// A text is refused when it could not be written back (a quote inside an
// unquoted item, a tab): a file that loads can always be saved again.
std::string SequentialReader::ReadText() {
    std::string text(NextItem().text);
    if (!IsWritableText(text))
        throw ProgramError(m_name + ": line " + std::to_string(m_line) + ": text \"" + text +
                           "\" holds a quote or a tab");
    return text;
}

SequentialWriter::SequentialWriter(FileSystem& files, std::string_view name) : m_files(files), m_name(name) {
    FileSystem::CheckPlainName(name);
}

namespace {

template <typename T>
std::string ShortestRoundTrip(T value, const std::string& fileName) {
    if (!std::isfinite(value)) throw ProgramError(fileName + ": cannot write a number that is not finite");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void SequentialWriter::WriteLine(const std::vector<FileItem>& items) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ',';
        const FileItem& item = items[i];
        if (const auto* text = std::get_if<std::string>(&item)) {
            if (!IsWritableText(*text))
                throw ProgramError(m_name + ": cannot write the text \"" + *text + "\" (it holds a quote or a control character)");
            line += '"' + *text + '"';
        } else if (const auto* single = std::get_if<float>(&item)) {
            line += ShortestRoundTrip(*single, m_name);
        } else if (const auto* real = std::get_if<double>(&item)) {
            line += ShortestRoundTrip(*real, m_name);
        } else {
            line += std::to_string(std::get<int16_t>(item));
        }
    }
    m_content += line + "\r\n";
}

void SequentialWriter::Commit() { m_files.WriteAllBytes(m_name, std::vector<uint8_t>(m_content.begin(), m_content.end())); }
