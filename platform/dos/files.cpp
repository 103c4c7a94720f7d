// File lookup, whole-file reads and atomic writes of the virtual PC's DOS files.
#include "platform/dos/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <system_error>
#include <utility>

#include "platform/devices/program_error.h"
#include "platform/devices/temporary_files.h"
#include "platform/dos/file_open.h"
#include "platform/dos/upper_case.h"

namespace fs = std::filesystem;

namespace {

// The sizes are compared first because std::equal walks b for as many characters as a has, so a
// shorter b would be read past its end.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperCase(x) == UpperCase(y); });
}

// The link itself is looked at, not what it points to, so a dangling link still counts as an
// entry. An entry whose status cannot be read counts as absent.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

constexpr std::string_view TemporaryPrefix = ".gv-write-";

// The names of dir's entries; none when it cannot be read.
std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error while stepping ends the loop, and the names gathered so far are returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

// The entry of this name in dir: the exact name, else the first (in name
// order) that differs only in case. Any kind of entry: one that is not a
// regular file is refused when opened, not passed over for another.
std::optional<fs::path> FindInDirectory(const fs::path& dir, std::string_view name) {
    // An empty dir means there is no such directory. Joined to a name it would give a bare
    // relative path, and the lookup would fall through to the process's current directory.
    if (dir.empty()) return std::nullopt;
    const fs::path exact = dir / std::string(name);
    if (Exists(exact)) return exact;
    std::optional<std::string> best;
    // Directory order is unspecified, so the smallest name is taken to make the choice repeatable:
    // for "DATA.TXT" with both "data.txt" and "Data.txt" present, "Data.txt" wins, as "D" sorts
    // before "d".
    for (const std::string& entry : NamesIn(dir))
        if (SameNameIgnoringCase(entry, name) && (!best || entry < *best)) best = entry;
    if (!best) return std::nullopt;
    return dir / *best;
}

}  // namespace

FileSystem::FileSystem(fs::path workDir, fs::path dataDir)
    : m_workDir(std::move(workDir)), m_dataDir(std::move(dataDir)) {}

void FileSystem::CheckPlainName(std::string_view name) {
    const auto refuse = [&](const char* why) { throw ProgramError("\"" + std::string(name) + "\": " + why); };
    if (name.empty()) refuse("empty file name");
    if (name.find_first_of("/\\:") != std::string_view::npos) refuse("a file name cannot hold a path");
    // Two dots are refused anywhere in the name, so "a..b" fails as well as "..".
    if (name == "." || name.find("..") != std::string_view::npos) refuse("a file name cannot hold \"..\"");
    // The cast matters where char is signed: a byte of 128 or more would be negative there and be
    // refused as a control character.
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

std::vector<uint8_t> FileSystem::ReadAllBytes(std::string_view name, size_t maxBytes) const {
    // A scratch name skips CheckPlainName here, since WriteScratch checked it before storing it.
    if (const auto scratch = ScratchBytes(name)) {
        RefuseLargerThan(name, scratch->size(), maxBytes);  // as a file would be
        return *scratch;
    }
    return ReadFromDisk(name, maxBytes);
}

std::shared_ptr<const std::vector<uint8_t>> FileSystem::ShareAllBytes(std::string_view name, size_t maxBytes) const {
    if (auto scratch = ScratchBytes(name)) {
        RefuseLargerThan(name, scratch->size(), maxBytes);
        // The caller shares ownership, and WriteScratch puts a new vector in place instead of
        // changing the old one, so these bytes stay valid and unchanged after the scratch file is
        // rewritten or removed.
        return scratch;
    }
    return std::make_shared<const std::vector<uint8_t>>(ReadFromDisk(name, maxBytes));
}

// A name that is not plain throws here instead of giving false, unless a scratch file matches
// first.
bool FileSystem::Readable(std::string_view name) const { return ScratchBytes(name) || FindForReading(name); }

std::vector<uint8_t> FileSystem::ReadFromDisk(std::string_view name, size_t maxBytes) const {
    const std::optional<fs::path> path = FindForReading(name);
    if (!path) throw ProgramError(std::string(name) + ": file not found");
    const FileToRead in = OpenForReading(*path, name, maxBytes);
    // Read in one piece (the map reloads eight plane files at every redraw);
    // a file that grows meanwhile is read to its end, but never past maxBytes.
    std::vector<uint8_t> bytes(in.size + 1);
    size_t used = 0;
    for (;;) {
        // There must be room before each read, because a read of 0 bytes returns 0 and would pass
        // for the end of the file.
        if (used == bytes.size()) {
            if (used > maxBytes) break;
            // Growth at least doubles, by no less than 4096 bytes, and stops one byte above the
            // limit; that byte proves the file too large. With maxBytes 10000 a full buffer of 101
            // goes to 4197, 8394, then 10001.
            bytes.resize(std::min(maxBytes + 1, used + std::max<size_t>(used, 4096)));
        }
        const ssize_t got = ::read(in.file.Fd(), bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowSystemError(name, "cannot read", errno);
        if (got == 0) break;
        used += static_cast<size_t>(got);
    }
    if (used > maxBytes)
        throw ProgramError(std::string(name) + ": too large (more than " + std::to_string(maxBytes) + " bytes)");
    bytes.resize(used);
    return bytes;
}

void FileSystem::WriteAllBytes(std::string_view name, std::vector<uint8_t> bytes) {
    const fs::path target = PathForWriting(name);
    // The target is looked at before anything is created, so a refusal here leaves no temporary
    // file behind.
    const std::optional<struct stat> replaced = FileToReplace(target, name);
    RemoveStaleTemporaries(m_workDir, TemporaryPrefix);
    fs::path temp;
    // The temporary file sits in the target's own directory because rename cannot move a file
    // between file systems.
    OpenFile out = CreateTemporaryFile(m_workDir, TemporaryPrefixOfThisProcess(TemporaryPrefix), name, temp);
    try {
        WriteFully(out.Fd(), bytes.data(), bytes.size(), name);
        // Mode and owner are set before the fsync and the rename, so the file never appears under
        // its final name without them.
        if (replaced) KeepModeAndOwner(out, *replaced, name);
        // The data must reach the disk before the rename; otherwise a power cut could leave the
        // new name on incomplete contents.
        if (::fsync(out.Fd()) != 0) ThrowSystemError(name, "cannot write", errno);
        out.Close(name);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // The error is saved first, as unlink may overwrite errno.
        const int error = errno;
        ::unlink(temp.c_str());
        ThrowSystemError(name, "cannot replace the file", error);
    }
    // The rename is a change to the directory, which needs its own flush to last. The target is
    // already replaced at this point, even if this step fails.
    SyncDirectory(target.parent_path(), name);
}

void FileSystem::WriteScratch(std::string_view name, std::vector<uint8_t> bytes) {
    CheckPlainName(name);
    // Writing "temp.dum" and then "TEMP.DUM" leaves one entry, which carries the second spelling
    // and bytes.
    m_scratch[UpperCase(name)] = {std::string(name), std::make_shared<const std::vector<uint8_t>>(std::move(bytes))};
}

std::vector<std::string> FileSystem::ScratchNames() const {
    std::vector<std::string> names;
    for (const auto& [upper, file] : m_scratch) names.push_back(file.name);
    return names;
}

void FileSystem::RemoveScratch(std::string_view name) { m_scratch.erase(UpperCase(name)); }

std::shared_ptr<const std::vector<uint8_t>> FileSystem::ScratchBytes(std::string_view name) const {
    const auto it = m_scratch.find(UpperCase(name));
    return it == m_scratch.end() ? nullptr : it->second.bytes;
}

RandomAccessFile::RandomAccessFile(const FileSystem& files, std::string_view name, int recordLength, size_t maxBytes)
    : m_name(name), m_bytes(files.ReadAllBytes(name, maxBytes)), m_recordLength(recordLength) {
    // RecordCount divides by this length and ReadRecord converts it to an unsigned size, so
    // neither could work with zero or less. The file has been read by now, so a missing file is
    // reported first.
    if (recordLength <= 0) throw ProgramError(m_name + ": record length must be positive");
}

int RandomAccessFile::RecordCount() const {
    // Rounds up so that a short last record counts: 250 bytes in records of 100 give (250 + 99) /
    // 100 = 3, and an empty file gives 0.
    return static_cast<int>((m_bytes.size() + static_cast<size_t>(m_recordLength) - 1) / static_cast<size_t>(m_recordLength));
}

std::string RandomAccessFile::ReadRecord(int n) const {
    if (n < 1) throw ProgramError(m_name + ": bad record number " + std::to_string(n));
    std::string record(static_cast<size_t>(m_recordLength), ' ');
    // With 250 bytes and records of 100, record 3 starts at 200, takes 50 bytes and keeps 50
    // blanks; record 4 is all blanks.
    const size_t start = static_cast<size_t>(n - 1) * static_cast<size_t>(m_recordLength);
    for (size_t i = 0; i < record.size() && start + i < m_bytes.size(); ++i) record[i] = static_cast<char>(m_bytes[start + i]);
    return record;
}
