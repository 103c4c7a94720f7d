// File lookup, whole-file reads and atomic (or, for scratch, in-place)
// writes of the virtual PC's DOS files.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <system_error>

#include "platform/program_error.h"

namespace fs = std::filesystem;

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

bool IsRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The file of this name in dir: the exact name, else the first (in name
// order) that differs only in case.
std::optional<fs::path> FindInDirectory(const fs::path& dir, std::string_view name) {
    if (dir.empty()) return std::nullopt;
    const fs::path exact = dir / std::string(name);
    if (IsRegularFile(exact)) return exact;
    std::error_code ec;
    std::optional<fs::path> best;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (SameNameIgnoringCase(entry, name) && IsRegularFile(it->path()) &&
            (!best || entry < best->filename().string()))
            best = it->path();
    }
    return best;
}

[[noreturn]] void ThrowSystemError(std::string_view name, const std::string& what, int error) {
    throw ProgramError(std::string(name) + ": " + what + " (" + std::strerror(error) + ")");
}

void WriteFully(int fd, const uint8_t* data, size_t size, std::string_view name) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) ThrowSystemError(name, "cannot write", written < 0 ? errno : ENOSPC);
        data += written;
        size -= static_cast<size_t>(written);
    }
}

constexpr std::string_view TemporaryPrefix = ".gv-write-";
// No write in progress takes this long.
constexpr auto StaleTemporaryAge = std::chrono::minutes(1);

// Removes the temporary files of writes that were cut short (the process
// killed between creating and renaming them), once they are old enough not
// to belong to a write in progress; otherwise every such kill would leave
// one more behind.
void RemoveStaleTemporaries(const fs::path& dir) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(TemporaryPrefix, 0) != 0) continue;
        std::error_code ignored;
        const auto written = fs::last_write_time(it->path(), ignored);
        if (!ignored && now - written > StaleTemporaryAge) fs::remove(it->path(), ignored);
    }
}

// Overwrites the file where it is: no temporary file, no rename, and no
// truncation to zero (which would make the file system flush it at close).
void WriteInPlace(const fs::path& target, const std::vector<uint8_t>& bytes, std::string_view name) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) ThrowSystemError(name, "cannot create", errno);
    try {
        WriteFully(fd, bytes.data(), bytes.size(), name);
        struct stat info {};
        if (::fstat(fd, &info) != 0) ThrowSystemError(name, "cannot write", errno);
        if (info.st_size != static_cast<off_t>(bytes.size()) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
            ThrowSystemError(name, "cannot write", errno);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) ThrowSystemError(name, "cannot write", errno);
}

}  // namespace

FileSystem::FileSystem(fs::path workDir, fs::path dataDir) : m_workDir(std::move(workDir)), m_dataDir(std::move(dataDir)) {}

void FileSystem::CheckPlainName(std::string_view name) {
    const auto refuse = [&](const char* why) { throw ProgramError("\"" + std::string(name) + "\": " + why); };
    if (name.empty()) refuse("empty file name");
    if (name.find_first_of("/\\:") != std::string_view::npos) refuse("a file name cannot hold a path");
    if (name == "." || name.find("..") != std::string_view::npos) refuse("a file name cannot hold \"..\"");
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32 || c == 127) refuse("control character in a file name");
}

std::optional<fs::path> FileSystem::FindForReading(std::string_view name) const {
    CheckPlainName(name);
    if (auto found = FindInDirectory(m_workDir, name)) return found;
    return FindInDirectory(m_dataDir, name);
}

fs::path FileSystem::PathForWriting(std::string_view name) const {
    CheckPlainName(name);
    // Replace an existing file that differs only in case rather than add a twin.
    if (auto existing = FindInDirectory(m_workDir, name)) return *existing;
    return m_workDir / std::string(name);
}

std::vector<uint8_t> FileSystem::ReadAllBytes(std::string_view name) const {
    const std::optional<fs::path> path = FindForReading(name);
    if (!path) throw ProgramError(std::string(name) + ": file not found");
    const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowSystemError(name, "cannot open", errno);
    // Read in one piece (the map reloads eight plane files at every redraw);
    // a file that grows meanwhile is read to its end all the same.
    std::vector<uint8_t> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size) + 1);
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(std::max<size_t>(bytes.capacity(), used + 4096));
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            ThrowSystemError(name, "cannot read", error);
        }
        if (got == 0) break;
        used += static_cast<size_t>(got);
    }
    ::close(fd);
    bytes.resize(used);
    return bytes;
}

void FileSystem::WriteAllBytes(std::string_view name, const std::vector<uint8_t>& bytes,
                               Durability durability) const {
    const fs::path target = PathForWriting(name);
    if (durability == Durability::InPlace) {
        WriteInPlace(target, bytes, name);
        return;
    }
    RemoveStaleTemporaries(m_workDir);
    std::string temp = (m_workDir / (std::string(TemporaryPrefix) + "XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) ThrowSystemError(name, "cannot create a temporary file in " + m_workDir.string(), errno);
    try {
        WriteFully(fd, bytes.data(), bytes.size(), name);
        if (durability == Durability::Synced && ::fsync(fd) != 0) ThrowSystemError(name, "cannot write", errno);
        if (::fchmod(fd, 0644) != 0) ThrowSystemError(name, "cannot set permissions", errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        ThrowSystemError(name, "cannot write", error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        ThrowSystemError(name, "cannot replace the file", error);
    }
}

RandomAccessFile::RandomAccessFile(const FileSystem& files, std::string_view name, int recordLength)
    : m_name(name), m_bytes(files.ReadAllBytes(name)), m_recordLength(recordLength) {
    if (recordLength <= 0) throw ProgramError(m_name + ": record length must be positive");
}

int RandomAccessFile::RecordCount() const {
    return static_cast<int>((m_bytes.size() + static_cast<size_t>(m_recordLength) - 1) / static_cast<size_t>(m_recordLength));
}

std::string RandomAccessFile::ReadRecord(int n) const {
    if (n < 1) throw ProgramError(m_name + ": bad record number " + std::to_string(n));
    std::string record(static_cast<size_t>(m_recordLength), ' ');
    const size_t start = static_cast<size_t>(n - 1) * static_cast<size_t>(m_recordLength);
    for (size_t i = 0; i < record.size() && start + i < m_bytes.size(); ++i) record[i] = static_cast<char>(m_bytes[start + i]);
    return record;
}
