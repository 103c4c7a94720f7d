// DOS-style files of the virtual PC: sequential comma-separated files and
// random-access files of fixed records. Names are plain file names (no path
// separators, no ".."). Reads look in the working directory first, then in
// the shipped data directory; writes go to the working directory only.
// Only regular files are opened: a name that is a link (for writing), a link
// out of its directory (for reading), a directory, a FIFO, a device or a
// socket is refused. Every reader says how large its file may be; a larger
// file is refused before it is read. New files get mode 0666 less the umask;
// a file replaced keeps its mode and, where allowed, its owner.
// Any failure throws ProgramError naming the file and the problem.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct stat;

class FileSystem {
public:
    FileSystem(std::filesystem::path workDir, std::filesystem::path dataDir);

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
    // The same without a copy where the bytes are held (see HoldInPlaceWrites).
    std::shared_ptr<const std::vector<uint8_t>> ShareAllBytes(std::string_view name, size_t maxBytes) const;
    // Synced writes atomically: a temporary file in the working directory,
    // flushed to the disk, then renamed over the old one, and the directory
    // flushed too (settings, locations): after a power cut the file is the
    // old one or the new one, never empty.
    // InPlace overwrites the file itself, no temporary file and no flush: for
    // the map's scratch files (COPY's copies of the map pictures, the plane
    // files and TEMP.DUM, rewritten at every redraw), which only the program
    // reads back.
    enum class Durability {
        Synced,
        InPlace
    };
    void WriteAllBytes(std::string_view name, std::vector<uint8_t> bytes,
                       Durability durability = Durability::Synced) const;

    // From now on the files written in place are held in memory: the first
    // write of each still goes to its file, later ones reach the file at the
    // next WriteHeldFiles, and reads take the held bytes. The machine holds
    // them and writes them where the program waits, the only time something
    // outside it could look. Copies of this object share what it holds.
    void HoldInPlaceWrites();
    // Writes the held files whose bytes are no longer those of their file
    // (one rewritten with the bytes it has is left alone). Each held file is then looked
    // at again before its next use: one changed, replaced or removed from
    // outside meanwhile is forgotten and read or written anew.
    void WriteHeldFiles() const;
    // The file of exactly this name in the working directory was removed or
    // replaced whole: what was held for it is dropped.
    void ForgetHeld(std::string_view fileName) const;

private:
    class HeldFiles;
    // The entry of this name in dir, found as FindForReading says.
    std::optional<std::filesystem::path> FindInDirectory(const std::filesystem::path& dir, std::string_view name) const;
    // The names of dir's entries; none when it cannot be read.
    static std::vector<std::string> NamesIn(const std::filesystem::path& dir);
    // While files are held, the names of dir as listed once since the last
    // wait: between two waits only the program changes its directories, and
    // it tells the list of the entries it makes or removes.
    const std::vector<std::string>& ListingHeld(const std::filesystem::path& dir) const;
    // The working directory has an entry of this name now (the program made it or wrote over it).
    void NoteEntry(const std::string& name) const;
    std::vector<uint8_t> ReadFromDisk(std::string_view name, size_t maxBytes) const;
    // The bytes held for this name, or null when none are (or its file was
    // changed from outside since the last wait).
    std::shared_ptr<const std::vector<uint8_t>> HeldBytes(std::string_view name) const;
    // Takes a write of a held file, and its bytes with it; false, with the
    // bytes left alone, when the name is not held.
    bool WriteHeld(std::string_view name, std::vector<uint8_t>& bytes) const;
    // Starts holding a file just written in place (entry: its status after the write).
    void Hold(std::string_view name, const std::filesystem::path& path, std::vector<uint8_t> bytes,
              const struct stat& entry) const;

    std::filesystem::path m_workDir, m_dataDir;
    std::shared_ptr<HeldFiles> m_held;  // null until HoldInPlaceWrites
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
    std::string_view NextItem(bool& quoted);  // a view into m_content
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
    SequentialWriter(const FileSystem& files, std::string_view name);
    // One line: items separated by commas, texts in double quotes. A text
    // holding a double quote throws (it could not be read back).
    void WriteLine(const std::vector<FileItem>& items);
    void Commit();

private:
    const FileSystem& m_files;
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
