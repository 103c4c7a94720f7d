// Opening the virtual PC's files in a directory that someone else may have
// prepared. Only regular files are ever opened: a name that is a link, a
// directory, a FIFO, a device or a socket is refused before anything is
// opened, and checked again on the open file. Writes never follow a link;
// reads follow one only while it stays inside the file's directory. Every
// refusal throws ProgramError naming the file.
#pragma once
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

[[noreturn]] void ThrowSystemError(std::string_view name, const std::string& what, int error);

// An open file descriptor, closed when it goes away.
class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile();
    OpenFile(OpenFile&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // Takes the other's descriptor; the other closes this one's.
    OpenFile& operator=(OpenFile&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }

    int Fd() const { return m_fd; }
    // Closes now; a failure (data that did not reach the file) throws.
    void Close(std::string_view name);

private:
    int m_fd;
};

// The file `name` found at path, opened for reading with its size: refused
// when it is not a regular file, when it is reached through a link that
// leads out of the directory it stands in, or when it is larger than maxBytes.
struct FileToRead {
    OpenFile file;
    size_t size;
};
FileToRead OpenForReading(const std::filesystem::path& path, std::string_view name, size_t maxBytes);
// The refusal of a file of size bytes to a reader that takes at most maxBytes.
void RefuseLargerThan(std::string_view name, unsigned long long size, size_t maxBytes);

// Writes all size bytes to the open file; a failure throws naming the file.
void WriteFully(int fd, const uint8_t* data, size_t size, std::string_view name);
// What a whole-file replacement at path replaces: nothing, or a regular file
// (its mode and owner, to be kept). Any other kind of entry is refused.
std::optional<struct stat> FileToReplace(const std::filesystem::path& path, std::string_view name);

// A new file of a unique name starting with prefix in dir, created fresh
// (mode 0666 filtered by the umask); its path is stored in created.
OpenFile CreateTemporaryFile(const std::filesystem::path& dir, std::string_view prefix, std::string_view name,
                             std::filesystem::path& created);

// Flushes the directory's entries to the disk, so that a file just renamed
// into it is there after a power cut; a failure throws naming the file.
void SyncDirectory(const std::filesystem::path& dir, std::string_view name);

// Gives the open file the mode and, where the system allows, the owner of
// the file it replaces.
void KeepModeAndOwner(const OpenFile& file, const struct stat& replaced, std::string_view name);
