// DOS-style files of the virtual PC: sequential comma-separated files and
// random-access files of fixed records. Names are plain file names (no path
// separators, no ".."). Reads look in the working directory first, then in
// the shipped data directory; writes go to the working directory only.
// Only regular files are opened: a name that is a link (for writing), a link
// out of its directory (for reading), a directory, a FIFO, a device or a
// socket is refused. Every reader says how large its file may be; a larger
// file is refused before it is read. New files get mode 0666 less the umask;
// a file replaced keeps its mode and, where allowed, its owner. The map's
// scratch files stay in memory (WriteScratch).
// Any failure throws ProgramError naming the file and the problem.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One running copy's files. It owns that copy's scratch files, so it is
// moved, never copied. What only reads files takes it by const reference;
// what writes any, on the disk or in memory, takes it by reference.
class FileSystem {
public:
    FileSystem(std::filesystem::path workDir, std::filesystem::path dataDir);
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    FileSystem(FileSystem&&) = default;
    FileSystem& operator=(FileSystem&&) = default;

    const std::filesystem::path& WorkDir() const { return m_workDir; }
    const std::filesystem::path& DataDir() const { return m_dataDir; }

    // Throws ProgramError for names with path separators, "..", or empty.
    static void CheckPlainName(std::string_view name);
    // The file to read: working directory first, then the data directory (names
    // compared without regard to case, as DOS does). Empty when neither has it.
    // An entry of the name that is not a regular file is found all the same
    // (and refused when read), rather than passed over for a shipped file.
    std::optional<std::filesystem::path> FindForReading(std::string_view name) const;
    // Where a write of this name goes (always the working directory).
    std::filesystem::path PathForWriting(std::string_view name) const;

    // The whole file, at most maxBytes long; throws when missing or larger.
    std::vector<uint8_t> ReadAllBytes(std::string_view name, size_t maxBytes) const;
    // The same without a copy of a scratch file's bytes.
    std::shared_ptr<const std::vector<uint8_t>> ShareAllBytes(std::string_view name, size_t maxBytes) const;
    // Writes atomically: a temporary file in the working directory, flushed
    // to the disk, then renamed over the old one, and the directory flushed
    // too (settings, locations): after a power cut the file is the old one or
    // the new one, never empty.
    void WriteAllBytes(std::string_view name, std::vector<uint8_t> bytes);

    // The program's own scratch files: the map pictures COPY makes, the plane
    // files and TEMP.DUM. This running copy keeps them in memory and never
    // writes them to a disk, so no other copy sees, changes or removes them,
    // no directory needs to be writable for them and none is left behind,
    // however the program ends. A read finds one before any file of its name
    // (names compared without regard to case).
    void WriteScratch(std::string_view name, std::vector<uint8_t> bytes);
    // The scratch files' names, each as last written.
    std::vector<std::string> ScratchNames() const;
    void RemoveScratch(std::string_view name);
    // Whether a read of this name finds a file: a scratch file or one of the lookup.
    bool Readable(std::string_view name) const;

private:
    struct ScratchFile {
        std::string name;  // as last written
        std::shared_ptr<const std::vector<uint8_t>> bytes;
    };
    std::vector<uint8_t> ReadFromDisk(std::string_view name, size_t maxBytes) const;
    // The bytes of the scratch file of this name, or null when there is none.
    std::shared_ptr<const std::vector<uint8_t>> ScratchBytes(std::string_view name) const;

    std::filesystem::path m_workDir, m_dataDir;
    // By upper-case name: a name is held in one spelling at most.
    std::map<std::string, ScratchFile> m_scratch;
};

// Reads items across commas and line ends, the way the PC's sequential input
// does: a quoted text, or an unquoted item up to the next comma or line end.
class SequentialReader {
public:
    // Throws when the file is missing or longer than maxBytes.
    SequentialReader(const FileSystem& files, std::string_view name, size_t maxBytes);
    // True when only blanks and line ends remain.
    bool AtEnd() const;
    float ReadSingle();
    double ReadDouble();
    int16_t ReadInteger();  // a number rounded to the nearest integer; out of range throws
    std::string ReadText();
    const std::string& Name() const { return m_name; }
    // The line on which the last item read began.
    int ItemLine() const { return m_lastItemLine; }
    // The line on which the next item begins (while not AtEnd).
    int NextItemLine() const;

private:
    struct Item {
        std::string_view text;  // a view into m_content
        bool quoted = false;
    };
    Item NextItem();
    template <typename T>
    T ReadNumber(const char* what);

    std::string m_name;
    std::string m_content;
    size_t m_pos = 0;
    int m_line = 1;
    int m_lastItemLine = 1;  // where the file's last item so far began: an early end is told there
};

using FileItem = std::variant<float, double, int16_t, std::string>;

// Collects lines of items and writes them all at once, atomically, on Commit:
// the old file stays whole until the new one is complete.
class SequentialWriter {
public:
    SequentialWriter(FileSystem& files, std::string_view name);
    // One line: items separated by commas, texts in double quotes. A text
    // holding a double quote throws (it could not be read back).
    void WriteLine(const std::vector<FileItem>& items);
    void Commit();

private:
    FileSystem& m_files;
    std::string m_name;
    std::string m_content;
};

// Fixed-length records, numbered from 1.
class RandomAccessFile {
public:
    // Throws when the file is missing or longer than maxBytes.
    RandomAccessFile(const FileSystem& files, std::string_view name, int recordLength, size_t maxBytes);
    int RecordCount() const;
    // Record n (1-based); past the end of the file the text is blank-filled.
    std::string ReadRecord(int n) const;

private:
    std::string m_name;
    std::vector<uint8_t> m_bytes;
    int m_recordLength;
};
